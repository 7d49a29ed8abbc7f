/*
 * Runs each test twice, on a device that plays to nowhere and on one that cannot be opened, with
 * the same expectations of what is playing and what was played. The audio object and the list of
 * problems are shared by the whole process, so the fixture resets both before a test and ends the
 * audio after it. takePlayed hands over the files started since it was last called.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Problems.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdlib>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr const char* kMusic = "sound/lobby.ogg";
constexpr const char* kLongEffect = "sound/clock.ogg";
/// SDL's own device that plays to nowhere, and one that cannot be opened.
constexpr const char* kDevice = "dummy";
constexpr const char* kNoDevice = "absent";

class AudioOn : public testing::TestWithParam<const char*> {
protected:
    AudioOn()
    {
        // Has to come before start(), because SDL reads the variable when it opens its audio. The
        // 1 overwrites the value set for the previous test.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        m_package.borrow(kMusic);
        m_package.borrow(kLongEffect);
        Problems::clear();
        m_audio.setSilent(false);
        m_audio.start();
        m_audio.takePlayed();
    }

    // The shared object outlives the fixture, and the next test may choose another device. One
    // test has already called end() itself, so a second call must do no harm.
    ~AudioOn() override { m_audio.end(); }

    TemporaryPackage m_package;
    LogCapture m_log;
    Audio& m_audio = Audio::shared();
};

} // namespace

INSTANTIATE_TEST_SUITE_P(EitherBackEnd, AudioOn, testing::Values(kDevice, kNoDevice),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(AudioOn, PlaysPausesAndEnds)
{
    // The log line must appear without a device and must not appear with one.
    EXPECT_EQ(m_log.text().find("no sound device") != std::string::npos, GetParam() == kNoDevice);

    m_audio.loopMusic(kMusic);
    m_audio.pauseMusic();
    EXPECT_FALSE(m_audio.isMusicPlaying());
    m_audio.resumeMusic();
    EXPECT_TRUE(m_audio.isMusicPlaying());
    m_audio.pauseMusic();
    // Looping a paused file starts it anew, which is why the list below has it twice; resuming
    // adds no entry.
    m_audio.loopMusic(kMusic);
    EXPECT_TRUE(m_audio.isMusicPlaying());
    m_audio.stopMusic();
    // Stopped music, unlike paused music, has nothing left to resume.
    m_audio.resumeMusic();
    EXPECT_FALSE(m_audio.isMusicPlaying());

    const int stopped = m_audio.playEffect(kLongEffect);
    m_audio.stopEffect(stopped);
    // A new effect does not take over the number of a stopped one. This also proves that effects
    // get real numbers without a device, since two results of kNoEffect would be equal.
    EXPECT_NE(m_audio.playEffect(kLongEffect), stopped);

    m_audio.end();
    EXPECT_EQ(m_audio.playEffect(kLongEffect), Audio::kNoEffect);
    EXPECT_THAT(m_audio.takePlayed(), ElementsAre(kMusic, kMusic, kLongEffect, kLongEffect));
}

TEST_P(AudioOn, KeepsOnlyTheLatestFilesPlayed)
{
    // Fills the list to its limit, so the music that follows must push out the oldest entry.
    for (size_t count = 0; count < Audio::kPlayedLimit; ++count)
        m_audio.stopEffect(m_audio.playEffect(kLongEffect));
    m_audio.loopMusic(kMusic);

    const std::vector<std::string> played = m_audio.takePlayed();
    ASSERT_EQ(played.size(), Audio::kPlayedLimit);
    EXPECT_EQ(played.back(), kMusic);
}

TEST_P(AudioOn, RecordsFilesThatAreMissingOrBroken)
{
    // OggS is how an Ogg page begins, so a look at the first bytes alone would accept this file.
    m_package.write("broken.ogg", "OggS, but nothing that a decoder could make sense of");
    m_package.write("empty.ogg", "");
    EXPECT_EQ(m_audio.playEffect("absent.ogg"), Audio::kNoEffect);
    EXPECT_EQ(m_audio.playEffect("broken.ogg"), Audio::kNoEffect);
    m_audio.loopMusic("empty.ogg");

    EXPECT_FALSE(m_audio.isMusicPlaying());
    EXPECT_THAT(m_audio.takePlayed(), testing::IsEmpty());
    EXPECT_THAT(Problems::all(),
                ElementsAre(StartsWith("absent.ogg: "), StartsWith("broken.ogg: "), StartsWith("empty.ogg: ")));
}
