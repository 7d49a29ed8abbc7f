/*
 * Implements the steps that the journeys are made of, on top of a Driver that launch() creates and
 * TearDown() destroys. Waiting means running frames of the game until a condition holds.
 * waitUntil() is the base of that: the waitFor() overloads call it, tap() and hold() wait for
 * their node before touching it, and message() waits for its box. A wait in vain records a failure
 * and returns false, but does not stop the test unless the caller asserts it.
 */
#include "Journey.h"

#include "app/services/LocalConfigData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Problems.h"
#include "engine/ui/Widgets.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

#include <cstdlib>

namespace {

constexpr size_t kMostDrawCalls = 30;
/// Longer than any pop-in, page turn or answer takes.
constexpr double kSettleSeconds = 0.35;

const std::string kMessageBox = "eJson_SmallMsgBox/";

} // namespace

INSTANTIATE_TEST_SUITE_P(In, Tour, testing::Values(Language::English, Language::Korean, Language::Japanese),
                         [](const auto& info) { return fileSuffix(info.param); });

void Journey::launch(Language language, bool standin, uint32_t seed)
{
    Problems::clear();
    Audio::shared().takePlayed(); // What earlier journeys of this process heard.
    m_language = language;
    m_driver = std::make_unique<Driver>(Driver::Options{.dataFolder = m_data->path(),
                                                        .loginHost = privateLoopbackHost(),
                                                        .language = language,
                                                        .seed = seed,
                                                        .standin = standin});
    ASSERT_EQ(m_driver->error(), "");
}

void Journey::TearDown()
{
    if (m_driver->error().empty())
        step(); // Labels are measured a frame after they change.
    // The checks below come after the driver is gone, so they also see what closing the game
    // records or leaves behind.
    m_driver.reset();
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
    EXPECT_EQ(Node::aliveCount(), 0) << "nodes outlived the game";
}

// A session that does not exist yet counts as waiting too, so one condition covers both the login
// and an unanswered request.
bool Journey::isAwaitingAnswer() const
{
    return !ConnectedGameSession() || ConnectedGameSession()->IsExistPacketWait();
}

void Journey::enterLobby(const std::string& nickname)
{
    const auto answered = [this] { return !isAwaitingAnswer(); };
    LocalConfigData::m_pInst->m_bTermsAccepted = true;
    ASSERT_TRUE(waitUntil(answered));
    // The account has to exist before its tutorial can be marked complete, so the second request
    // waits for the first one's answer.
    SendWhenConnected(&GmClientSelect::ReqFirstSelectCharAndNick, nickname, int16_t{0});
    ASSERT_TRUE(waitUntil(answered));
    SendWhenConnected(&GmClientSelect::ReqTutorialComplete, uint8_t{0});
    step(kSettleSeconds);
    returnToLobby();
}

void Journey::returnToLobby()
{
    game().restart();
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
    closeWhateverOpens();
}

void Journey::closeWhateverOpens()
{
    constexpr int kMostPopUps = 10;
    const std::string closers[] = {"eJson_WebPopup/close", kMessageBox + "ok", kMessageBox + "no"};
    for (int closed = 0; closed < kMostPopUps; ++closed) {
        // A box can queue behind another or come late, so each round gives the next one twice the
        // usual time before it decides that nothing is left.
        step(2 * kSettleSeconds);
        const auto* closer = std::ranges::find_if(closers, shows);
        if (closer == std::end(closers))
            return;
        tap(*closer);
    }
    ADD_FAILURE() << "the lobby keeps opening pop-ups";
}

void Journey::leaveResult()
{
    constexpr double kCountUpSeconds = 4;
    step(kCountUpSeconds);
    tap("eJson_GameSet/ok");
    if (shows("eJson_Chice")) {
        tap("eJson_Chice/c_box");
        tap("eJson_GetGiftPop/ok");
    }
    ASSERT_TRUE(waitFor(ESceneType::Lobby));
}

bool Journey::waitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the time, so one that already holds passes without a frame,
    // even with no seconds left.
    for (; !condition(); seconds -= Driver::kFrameSeconds) {
        if (seconds < 0 || game().hasEnded()) {
            ADD_FAILURE() << "waited in vain";
            return false;
        }
        step();
    }
    return true;
}

bool Journey::waitFor(std::string_view path, double seconds)
{
    SCOPED_TRACE("waiting for " + std::string(path));
    return waitUntil([path] { return shows(path); }, seconds);
}

bool Journey::waitFor(ESceneType scene, double seconds)
{
    SCOPED_TRACE("waiting for scene " + std::to_string(static_cast<int>(scene)));
    const bool reached = waitUntil([&] { return game().scene() == scene; }, seconds);
    // One more frame lets the new scene run before the caller looks at it.
    step();
    return reached;
}

void Journey::tap(std::string_view path)
{
    hold(path, 0);
}

void Journey::hold(std::string_view path, double seconds)
{
    if (!waitFor(path))
        return;
    game().hold(Driver::find(path)->worldCenter(), seconds);
    step(kSettleSeconds);
}

// Neither waits for the cell nor lets anything settle, unlike tap().
void Journey::tapCell(int row, int column)
{
    const std::optional<Vec2> center = Driver::cellCenter(row, column);
    ASSERT_TRUE(center) << "no cell " << row << ' ' << column;
    game().tap(*center);
}

// For 1 the finger goes from x 510 to 210: it pulls the page on the right into view. For -1 it
// goes from 210 to 510.
void Journey::flick(int direction)
{
    const Vec2 middle = {360, 600};
    const Vec2 reach = {150.f * static_cast<float>(direction), 0};
    game().drag(middle + reach, middle - reach, 0.1);
    step(kSettleSeconds);
}

std::string Journey::textAt(std::string_view path)
{
    const Handle text(dynamic_cast<TextWidget*>(Driver::find(path)));
    EXPECT_TRUE(text) << "no text shows at " << path;
    return text.text();
}

size_t Journey::rowCount(std::string_view listPath)
{
    const auto* list = dynamic_cast<const ListView*>(Driver::find(listPath));
    EXPECT_TRUE(list) << "no list shows at " << listPath;
    return list ? list->itemCount() : 0;
}

std::string Journey::message()
{
    return waitFor(kMessageBox + "f_content") ? textAt(kMessageBox + "f_content") : "";
}

void Journey::answer(std::string_view button)
{
    tap(kMessageBox + std::string(button));
}

void Journey::snap(std::string_view name)
{
    // The budget is checked in runs without a picture folder too.
    EXPECT_LE(game().stats().drawCalls, kMostDrawCalls) << name;
    if (const char* folder = std::getenv("TAMBERLY_SHOTS")) {
        EXPECT_TRUE(game().shot(std::string(folder) + '/' + std::string(name) + '-' + fileSuffix(m_language) + ".png"));
    }
}
