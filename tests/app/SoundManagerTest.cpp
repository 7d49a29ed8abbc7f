/*
 * Drives the sound manager with silent audio and checks the names of the files that would have
 * been played. The fixture points the services' static instances at its own members, and `start`
 * initialises the sounds and waits until the effects are loaded. Because `Audio` and
 * `UserDefaults` are shared by the whole process, each test begins by clearing what the one before
 * may have left. A last test covers the saved options by themselves.
 */
#include "app/services/GmLuaRegister.h"
#include "app/services/GmSoundManager.h"
#include "app/services/LocalConfigData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Problems.h"
#include "engine/core/UserDefaults.h"
#include "engine/script/LuaState.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kVolumeKey = "ReversiVolumn";

std::vector<std::string> played()
{
    // Taking the list also empties it, so each call tells what was played since the one before.
    return Audio::shared().takePlayed();
}

class SoundManagerThreaded : public testing::Test {
protected:
    SoundManagerThreaded()
    {
        GmLuaRegister::m_pInst = &m_settings;
        LocalConfigData::m_pInst = &m_options;
        GmSoundManager::m_pInst = &m_sounds;
        m_settings.Initialize(m_lua.get());
        Audio::shared().setSilent(true);
        Problems::clear();
        played();
    }

    ~SoundManagerThreaded() override
    {
        // The vibrator is removed because a test may have set one that refers to its local
        // variables, and the shared `Audio` outlives them.
        m_sounds.Finalize();
        Audio::shared().setVibrator({});
    }

    void start()
    {
        m_sounds.Initialize(m_lua.get());
        // Effects asked for before the loading is done could be refused, which would make the
        // tests depend on timing.
        m_sounds.WaitForPreload();
    }

    // The order matters: the temporary data is in place before the members that follow, and the
    // sounds are destroyed first, while Lua, settings and options still exist.
    TemporaryData m_data;
    LogCapture m_log;
    LuaState m_lua;
    GmLuaRegister m_settings{"host"};
    LocalConfigData m_options;
    GmSoundManager m_sounds;
};

} // namespace

TEST_F(SoundManagerThreaded, StartsTheMusicOnceAndDropsEarlyEffects)
{
    // The effect is refused and not queued, so it is missing from the list below as well.
    EXPECT_EQ(playSound(Sound::Confirm), kNoSound);
    start();
    start();
    EXPECT_THAT(played(), ElementsAre("sound/lobby.ogg"));
    EXPECT_TRUE(m_sounds.IsBackgroundMusicPlaying());
}

TEST_F(SoundManagerThreaded, ThePackageHasEveryNumberInUse)
{
    start();
    playMusic(Music::Match);
    // The numbers between the ranges, 7 to 9, 24 and 40, are not in use.
    for (const auto& [first, last] : {std::pair{0, 6}, {10, 23}, {25, 39}, {41, 46}}) {
        for (int number = first; number <= last; ++number)
            EXPECT_NE(playSound(Sound{number}), kNoSound) << number;
    }
    EXPECT_THAT(Problems::all(), IsEmpty());

    EXPECT_EQ(playSound(Sound{99}), kNoSound);
    EXPECT_THAT(Problems::all(), ElementsAre("table/soundtable.lua has no effect 99"));
}

TEST_F(SoundManagerThreaded, EachFamilyOfVariantsTakesItsOwnTurns)
{
    start();
    // Moves this family on to its second variant before the flips begin.
    playSound(Sound::JewelCollected);
    played();
    // Six flips go through the five variants and wrap around to the first. The jewel sound then
    // still continues with its second.
    for (int count = 0; count < 6; ++count)
        playSound(Sound::Flip);
    playSound(Sound::JewelCollected);
    EXPECT_THAT(played(), ElementsAre("sound/flip.ogg", "sound/flip2.ogg", "sound/flip3.ogg", "sound/flip4.ogg",
                                      "sound/flip5.ogg", "sound/flip.ogg", "sound/jewel_collected2.ogg"));
}

TEST_F(SoundManagerThreaded, HonoursTheOptionsAndTheScriptsSwitch)
{
    std::vector<long> vibrations;
    Audio::shared().setVibrator([&](long milliseconds) { vibrations.push_back(milliseconds); });
    // Vibration works before `start`; with the option off, the 100 below has no effect.
    m_sounds.PlayVibrate(500);

    m_options.m_bMusic = m_options.m_bEffects = m_options.m_bVibration = false;
    start();
    m_sounds.PlayVibrate(100);
    EXPECT_EQ(playSound(Sound::Confirm), kNoSound);

    // With the option on again, the script's switch is the one thing left that keeps the music
    // silent.
    m_options.m_bMusic = true;
    Lua::runChunk(m_lua.get(), "LuaInst():EnableBackgroundBGM(0)");
    playMusic(Music::Match);

    EXPECT_THAT(played(), IsEmpty());
    EXPECT_THAT(vibrations, ElementsAre(500));
}

TEST_F(SoundManagerThreaded, TheVolumeSurvivesQuittingAtAnyMoment)
{
    UserDefaults& defaults = UserDefaults::shared();
    defaults.setFloat(kVolumeKey, 0.4f);
    // The manager was never initialised here, so it has no volume worth saving and must leave the
    // stored one alone.
    m_sounds.Finalize();
    EXPECT_EQ(defaults.getFloat(kVolumeKey, 1), 0.4f);

    m_sounds.Initialize(m_lua.get());
    // Overwrites the stored volume, so that the 0.4 at the end can only come from `Finalize`
    // writing back what `Initialize` had read.
    defaults.setFloat(kVolumeKey, 0);
    Audio::shared().end(); // As quitting does, here while the effects may still be loading.
    m_sounds.Finalize();
    EXPECT_EQ(defaults.getFloat(kVolumeKey, 1), 0.4f);
}

TEST(LocalConfigData, OptionsSurviveARestart)
{
    const TemporaryData data;
    LocalConfigData options;
    EXPECT_FALSE(options.m_bTermsAccepted);
    options.m_bTermsAccepted = true;
    options.m_bEffects = false;
    options.setOption();

    // Reads the saved values again, as a new process would, so an option that was not written
    // would show its default.
    UserDefaults::shared().load();
    const LocalConfigData restarted;
    EXPECT_TRUE(restarted.m_bTermsAccepted);
    EXPECT_FALSE(restarted.m_bEffects);
    EXPECT_TRUE(restarted.m_bMusic);
}
