#pragma once

#include "app/Sounds.h"

#include <array>
#include <atomic>
#include <map>
#include <string>
#include <thread>

struct lua_State;

/// Plays music and effects by number, as far as the player's options allow. Rendering thread only.
class GmSoundManager {
public:
    static inline GmSoundManager* m_pInst = nullptr;
    static GmSoundManager* Instance() { return m_pInst; }

    ~GmSoundManager();

    /// Runs the sound table, starts the lobby's music, and loads the effects on a thread. Later calls do nothing.
    void Initialize(lua_State* L);
    /// Stores the volume and ends the audio engine; nothing unless `Initialize` has run.
    void Finalize();

    /// Effects are dropped until all are loaded, so a run that must be repeatable waits for that.
    void WaitForPreload();
    /// Ends the thread after the file it is at.
    void StopPreload();

    void AddEffectSound(int number, const char* file);
    void AddBackgroundSound(int number, const char* file);

    void PlayBackgroundSound(Music music);
    void StopBackgroundSound();
    bool IsBackgroundMusicPlaying() const;

    /// A handle for `StopEffectSoundHandle`, or `kNoSound`.
    int PlayEffectSound(Sound sound);
    void StopEffectSoundHandle(int handle);

    void PlayVibrate(long milliseconds);

private:
    struct VariantCounter {
        Sound first;
        int next = 0;
    };

    void StartPreload();
    Sound NextVariant(Sound sound);

    std::map<Sound, std::string> m_effectFiles;
    std::map<Music, std::string> m_musicFiles;
    std::array<VariantCounter, 3> m_variants{{{Sound::Flip}, {Sound::JewelCollected}, {Sound::CountStone}}};
    bool m_bInitialized = false;
    std::atomic<bool> m_bEffectsReady = false;
    std::jthread m_preload;
};
