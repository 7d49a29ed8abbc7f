#pragma once

#include <string>

/// What `Audio` asks of a way to make sound. Calls never overlap. Files are named as in the package, and are loaded
/// before they are played; one that does not load is recorded as a problem.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// True at once for a file that is already loaded.
    virtual bool loadMusic(const std::string& file) = 0;
    virtual bool loadEffect(const std::string& file) = 0;

    virtual void loopMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual bool isMusicPlaying() const = 0;

    /// False when every voice is busy.
    virtual bool playEffect(const std::string& file, int id) = 0;
    virtual void stopEffect(int id) = 0;

    /// Both in [0, 1].
    virtual void setVolumes(float music, float effects) = 0;
};
