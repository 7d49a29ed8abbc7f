/*
 * Maps sound numbers to files and plays them through the shared audio engine. `Initialize` runs a
 * Lua table that fills the two maps, restores the volume, starts the engine and the lobby's music,
 * then leaves the effects to a thread. The atomic `m_bEffectsReady` is how that thread tells the
 * rendering thread that effects may be played. `Finalize` undoes this in turn: thread, volume,
 * maps, engine.
 */
#include "app/services/GmSoundManager.h"

#include "app/services/GmLuaRegister.h"
#include "app/services/LocalConfigData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Problems.h"
#include "engine/core/UserDefaults.h"
#include "engine/script/LuaClass.h"
#include "engine/script/LuaState.h"

namespace {

constexpr const char* kSoundTable = "table/soundtable.lua";
constexpr const char* kVolumeKey = "ReversiVolumn";
constexpr int kVariantCount = 5;

// `PlayEffectSound` returns the engine's handle unchanged, so both must use the same value for
// "nothing plays".
static_assert(kNoSound == Audio::kNoEffect);

bool isOn(bool LocalConfigData::*option)
{
    // Without a `LocalConfigData` the option counts as on.
    return !LocalConfigData::m_pInst || LocalConfigData::m_pInst->*option;
}

bool scriptsAllowMusic()
{
    return !GmLuaRegister::m_pInst || GmLuaRegister::m_pInst->m_bBackgroundBGM;
}

void logVolume()
{
    logLine("Volumn UserDefault:%.02f", Audio::shared().effectsVolume());
}

template <typename Number>
const std::string* findFile(const std::map<Number, std::string>& files, Number number, const char* kind)
{
    // Looks up with `find`, since `operator[]` would add an empty entry for an unknown number.
    if (const auto entry = files.find(number); entry != files.end())
        return &entry->second;
    Problems::report("%s has no %s %d", kSoundTable, kind, static_cast<int>(number));
    return nullptr;
}

} // namespace

GmSoundManager::~GmSoundManager()
{
    // The thread writes to `m_bEffectsReady`, so it must end before the members go.
    StopPreload();
    if (m_pInst == this)
        m_pInst = nullptr;
}

void GmSoundManager::Initialize(lua_State* L)
{
    if (m_bInitialized)
        return;
    // Set before the lobby's music is requested below, because `PlayBackgroundSound` returns early
    // while this is false.
    m_bInitialized = true;

    // Registered before the table runs, so that the script finds the two methods that fill the
    // maps.
    LuaClass<GmSoundManager>(L, "GmSoundManager", "SoundInst")
        .method<&GmSoundManager::AddBackgroundSound>("AddBackgroundSound")
        .method<&GmSoundManager::AddEffectSound>("AddEffectSound");
    Lua::runFile(L, kSoundTable);

    const float volume = UserDefaults::shared().getFloat(kVolumeKey, 1);
    Audio::shared().setVolumes(volume, volume);
    Audio::shared().start();
    logVolume();

    for (const auto& [music, file] : m_musicFiles)
        Audio::shared().preloadMusic(file);
    PlayBackgroundSound(Music::Lobby);
    StartPreload(); // Last, so that the calls above never wait for the thread.
}

void GmSoundManager::Finalize()
{
    if (!m_bInitialized)
        return;
    // The thread ends first; otherwise it could still set `m_bEffectsReady` after the next line
    // clears it, or load into an engine that has ended.
    StopPreload();
    m_bEffectsReady = false;
    UserDefaults::shared().setFloat(kVolumeKey, Audio::shared().musicVolume());
    logVolume();
    m_effectFiles.clear();
    m_musicFiles.clear();
    Audio::shared().end();
}

/// The thread works from a copy, since any later script may still add to the table.
void GmSoundManager::StartPreload()
{
    m_preload = std::jthread([this, files = m_effectFiles](const std::stop_token& stop) {
        for (const auto& [sound, file] : files) {
            if (stop.stop_requested())
                return;
            Audio::shared().preloadEffect(file);
        }
        // Reached only when the loop has gone through the whole copy. A stopped thread returns
        // earlier, and effects stay silent.
        m_bEffectsReady = true;
    });
}

void GmSoundManager::WaitForPreload()
{
    // Joining a thread that was not started, or is already joined, would throw; the check lets
    // this be called repeatedly.
    if (m_preload.joinable())
        m_preload.join();
}

void GmSoundManager::StopPreload()
{
    // The request comes before the join, so the wait lasts for at most the file being loaded.
    m_preload.request_stop();
    WaitForPreload();
}

void GmSoundManager::AddEffectSound(int number, const char* file)
{
    // A repeated number replaces its file. One added after `StartPreload` took its copy can be
    // played, but the thread does not preload it.
    m_effectFiles[Sound{number}] = file;
}

void GmSoundManager::AddBackgroundSound(int number, const char* file)
{
    m_musicFiles[Music{number}] = file;
}

void GmSoundManager::PlayBackgroundSound(Music music)
{
    if (!m_bInitialized || !scriptsAllowMusic() || !isOn(&LocalConfigData::m_bMusic))
        return;
    if (const std::string* file = findFile(m_musicFiles, music, "music"))
        Audio::shared().loopMusic(*file);
}

void GmSoundManager::StopBackgroundSound()
{
    Audio::shared().stopMusic();
}

bool GmSoundManager::IsBackgroundMusicPlaying() const
{
    return Audio::shared().isMusicPlaying();
}

int GmSoundManager::PlayEffectSound(Sound sound)
{
    if (!m_bEffectsReady || !isOn(&LocalConfigData::m_bEffects))
        return kNoSound;
    // The variant is drawn only after the checks above, so a dropped effect does not advance its
    // counter.
    const std::string* file = findFile(m_effectFiles, NextVariant(sound), "effect");
    return file ? Audio::shared().playEffect(*file) : kNoSound;
}

Sound GmSoundManager::NextVariant(Sound sound)
{
    for (VariantCounter& counter : m_variants) {
        if (counter.first == sound) {
            // `next` runs 0, 1, 2, 3, 4 and back to 0, so successive calls for `Sound::Flip` give
            // its number plus 0 to 4. The table therefore needs five consecutive numbers for a
            // sound listed in `m_variants`.
            const Sound variant{static_cast<int>(sound) + counter.next};
            counter.next = (counter.next + 1) % kVariantCount;
            return variant;
        }
    }
    return sound;
}

void GmSoundManager::StopEffectSoundHandle(int handle)
{
    if (m_bEffectsReady)
        Audio::shared().stopEffect(handle);
}

void GmSoundManager::PlayVibrate(long milliseconds)
{
    if (isOn(&LocalConfigData::m_bVibration))
        Audio::shared().vibrate(milliseconds);
}
