/*
 * Passes sound requests to a single backend behind one mutex, which also guards the volumes, the
 * vibrator and the list of started files. `start` picks the backend; before it and after `end`
 * there is none, and requests for sound do nothing. Playing loads the file first, and a file is
 * noted for `takePlayed` only once it has loaded.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/mixer/MixerAudio.h"
#include "engine/audio/null/NullAudio.h"

#include <cmath>
#include <utility>

namespace {

/// What is not a number becomes full volume.
float clampVolume(float volume)
{
    // `std::fmin` ignores NaN and returns 1, so it has to be the inner call; the other way round,
    // NaN would become 0.
    return std::fmax(0.f, std::fmin(volume, 1.f));
}

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::shared()
{
    static Audio audio;
    return audio;
}

template <typename Call>
void Audio::withBackend(Call call) const
{
    // The mutex is not recursive and stays locked during the call, so `call` must not use the
    // public methods of `Audio`.
    const std::lock_guard lock(m_mutex);
    if (m_backend)
        call(*m_backend);
}

void Audio::setSilent(bool silent)
{
    const std::lock_guard lock(m_mutex);
    m_silent = silent;
}

void Audio::start()
{
    const std::lock_guard lock(m_mutex);
    // A backend that is already there is kept, so a change by `setSilent` takes effect only after
    // `end`.
    if (!m_backend && !m_silent)
        m_backend = openMixerAudio();
    if (!m_backend)
        m_backend = openNullAudio();
    // Volumes set while there was no backend reach it here.
    m_backend->setVolumes(m_musicVolume, m_effectsVolume);
}

void Audio::end()
{
    const std::lock_guard lock(m_mutex);
    m_backend.reset();
}

void Audio::preloadMusic(const std::string& file)
{
    withBackend([&](AudioBackend& backend) { backend.loadMusic(file); });
}

void Audio::loopMusic(const std::string& file)
{
    withBackend([&](AudioBackend& backend) {
        // Stopping comes before loading, so a file that fails to load leaves silence, not the old
        // music.
        backend.stopMusic();
        if (!backend.loadMusic(file))
            return;
        backend.loopMusic(file);
        notePlayed(file);
    });
}

void Audio::stopMusic()
{
    withBackend([](AudioBackend& backend) { backend.stopMusic(); });
}

void Audio::pauseMusic()
{
    withBackend([](AudioBackend& backend) { backend.setMusicPaused(true); });
}

void Audio::resumeMusic()
{
    withBackend([](AudioBackend& backend) { backend.setMusicPaused(false); });
}

bool Audio::isMusicPlaying() const
{
    const std::lock_guard lock(m_mutex);
    return m_backend && m_backend->isMusicPlaying();
}

void Audio::preloadEffect(const std::string& file)
{
    withBackend([&](AudioBackend& backend) { backend.loadEffect(file); });
}

int Audio::playEffect(const std::string& file)
{
    const std::lock_guard lock(m_mutex);
    if (!m_backend || !m_backend->loadEffect(file) || !m_backend->playEffect(file, m_nextEffectId))
        return kNoEffect;
    notePlayed(file);
    // The id advances only for an effect that started.
    return m_nextEffectId++;
}

void Audio::stopEffect(int id)
{
    withBackend([id](AudioBackend& backend) { backend.stopEffect(id); });
}

void Audio::setVolumes(float music, float effects)
{
    const std::lock_guard lock(m_mutex);
    m_musicVolume = clampVolume(music);
    m_effectsVolume = clampVolume(effects);
    if (m_backend)
        m_backend->setVolumes(m_musicVolume, m_effectsVolume);
}

float Audio::musicVolume() const
{
    const std::lock_guard lock(m_mutex);
    return m_musicVolume;
}

float Audio::effectsVolume() const
{
    const std::lock_guard lock(m_mutex);
    return m_effectsVolume;
}

void Audio::setVibrator(std::function<void(long)> vibrator)
{
    const std::lock_guard lock(m_mutex);
    m_vibrator = std::move(vibrator);
}

void Audio::vibrate(long milliseconds) const
{
    std::unique_lock lock(m_mutex);
    // Copied under the lock, because `setVibrator` may replace the member once the lock is gone.
    const auto vibrator = m_vibrator;
    lock.unlock(); // The host may call back.
    if (vibrator)
        vibrator(milliseconds);
}

std::vector<std::string> Audio::takePlayed()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_played, {});
}

// The caller holds the mutex. At the limit the oldest name makes room.
void Audio::notePlayed(const std::string& file)
{
    if (m_played.size() == kPlayedLimit)
        m_played.erase(m_played.begin());
    m_played.push_back(file);
}
