/*
 * Plays music and effects through SDL_mixer, on a device that `openMixerAudio` opens before it
 * builds the backend. Loaded files stay in two caches, keyed by name, which own the data until the
 * backend is destroyed. Playing looks a file up there, so a successful load has to come first.
 * Effects share a fixed set of voices, and a table ties each voice to the id last started on it.
 */
#include "engine/audio/mixer/MixerAudio.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms: short enough for a tap to sound at once.
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
constexpr int kAnyVoice = -1;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

template <typename Data>
using Cache = std::map<std::string, std::unique_ptr<Data, Free>>;

template <typename Data, typename Open>
bool load(Cache<Data>& cache, const std::string& file, Open open)
{
    if (cache.contains(file))
        return true;
    Data* data = open(Files::fullPath(file).c_str());
    // A failure is not cached, so the next request tries the file again and reports it again.
    if (data)
        cache[file].reset(data);
    else
        Problems::report("%s: %s", file.c_str(), Mix_GetError());
    return data != nullptr;
}

int toMixerVolume(float volume)
{
    // `MIX_MAX_VOLUME` is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Takes over a device that is already open.
class MixerAudio final : public AudioBackend {
public:
    MixerAudio() { Mix_AllocateChannels(kVoices); }

    ~MixerAudio() override
    {
        // The data must be freed while the mixer is still open; left to the members' own
        // destructors, that would happen only after this body.
        m_music.clear();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadMusic(const std::string& file) override { return load(m_music, file, Mix_LoadMUS); }
    bool loadEffect(const std::string& file) override { return load(m_effects, file, Mix_LoadWAV); }

    // `operator[]` would add a null entry for a file that was never loaded.
    void loopMusic(const std::string& file) override { Mix_PlayMusic(m_music[file].get(), kForever); }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    // SDL_mixer counts paused music as playing, hence the second test.
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    bool playEffect(const std::string& file, int id) override
    {
        // The 0 means no repeats. The result is -1 when no voice is free.
        const int voice = Mix_PlayChannel(kAnyVoice, m_effects[file].get(), 0);
        if (voice >= 0)
            m_lastEffectOfVoice[voice] = id;
        return voice >= 0;
    }

    void stopEffect(int id) override
    {
        // Ids stay in the table after their effects end. Untouched entries hold 0, which is also
        // the first id that `Audio` gives out, but halting an idle voice does nothing.
        for (int voice = 0; voice < kVoices; ++voice) {
            if (m_lastEffectOfVoice[voice] == id)
                Mix_HaltChannel(voice);
        }
    }

    void setVolumes(float music, float effects) override
    {
        Mix_VolumeMusic(toMixerVolume(music));
        Mix_Volume(kEveryVoice, toMixerVolume(effects));
    }

private:
    Cache<Mix_Music> m_music;
    Cache<Mix_Chunk> m_effects;
    /// Voices are reused, so a voice's number would not do as an id: a late stop would cut another sound.
    std::array<int, kVoices> m_lastEffectOfVoice{};
};

} // namespace

std::unique_ptr<AudioBackend> openMixerAudio()
{
    constexpr int kNoFormatChanges = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, kNoFormatChanges) == 0)
        return std::make_unique<MixerAudio>();

    logLine("no sound device, so the game runs silent: %s", SDL_GetError());
    // Only a failed opening of the device leaves the subsystem running; after a failed start there
    // is nothing to shut down.
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}
