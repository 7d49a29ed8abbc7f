#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AudioBackend;

/// Music, effects and vibration. Files are Ogg Vorbis, named as in the package; one that is missing or broken is
/// recorded as a problem. Nothing loads or sounds outside `start` ... `end`. Safe from any thread.
class Audio {
public:
    static constexpr int kNoEffect = -1;
    /// How many files `takePlayed` remembers.
    static constexpr size_t kPlayedLimit = 256;

    static Audio& shared();
    ~Audio();

    /// Makes every later `start` leave the sound device alone; all else behaves as with one.
    void setSilent(bool silent);
    /// Runs silent when there is no device.
    void start();
    /// Stops and unloads everything, and gives the device back. The volumes stay.
    void end();

    void preloadMusic(const std::string& file);
    /// From its beginning, in place of the music that was playing.
    void loopMusic(const std::string& file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// False while paused.
    bool isMusicPlaying() const;

    void preloadEffect(const std::string& file);
    /// An id that no other effect gets, or `kNoEffect`.
    int playEffect(const std::string& file);
    /// Harmless when that effect is over.
    void stopEffect(int id);

    /// Both are kept within [0, 1].
    void setVolumes(float music, float effects);
    float musicVolume() const;
    float effectsVolume() const;

    /// The host's vibrator; without one, `vibrate` does nothing.
    void setVibrator(std::function<void(long milliseconds)> vibrator);
    void vibrate(long milliseconds) const;

    /// The files started since the last call, oldest first.
    std::vector<std::string> takePlayed();

private:
    Audio();

    template <typename Call>
    void withBackend(Call call) const;
    void notePlayed(const std::string& file);

    mutable std::mutex m_mutex;
    std::unique_ptr<AudioBackend> m_backend;
    bool m_silent = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    int m_nextEffectId = 0;
    std::function<void(long)> m_vibrator;
    std::vector<std::string> m_played;
};
