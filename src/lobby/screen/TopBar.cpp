/*
 * Fills the lobby's main layout: its buttons, the level star, the heart, coin and diamond counts
 * and a scrolling news line. InitMainPageAlways attaches the layout and stores the nodes, so it
 * has to run before the Refresh methods, which copy values from the client and game models into
 * those nodes. The heart countdown remembers the seconds it last wrote, and the news line is
 * rebuilt from the model's notices and then scrolled once to its end.
 */
#include "app/Captions.h"
#include "app/tables/CommonDataList.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "framework/ui/CustomActions.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"
#include "protocol/model/TimerManager.h"

#include <limits>

namespace {

constexpr float kHeartIconScale = 0.65f;
constexpr int kSecondsPerMinute = 60;

constexpr float kTickerFontSize = 23;
/// Points a second.
constexpr float kTickerSpeed = 50;
constexpr Size kTickerCullingMargin = {1000, 0};

// Stays 0 when there is no base time or the hearts have reached the cap, and the label then reads
// 00:00. Otherwise the rest is counted from the server's time rather than the device's clock.
int secondsToNextHeart()
{
    const GmGameInfo& info = *GmGameInfo::m_pInst;
    int remain = 0;
    int periods = 0;
    if (info.m_llHeartRegenBase != 0 && info.m_nHeart < info.m_sHeartCap) {
        Common::GetRemainTime(remain, periods, TimerManager::m_pInst->GetCurretServerTime(), info.m_llHeartRegenBase,
                              info.m_nHeartRegenSec);
    }
    return remain;
}

void twinkle(const Handle<Widget>& light, float pause)
{
    // One round is the pause plus half a second of flashing. Pauses of 1.2 and 1 give rounds of
    // 1.7 and 1.5 seconds, so the two lights on the diamonds drift apart instead of blinking
    // together.
    light.opacity(0).run(forever(delay(pause), fadeIn(0.3f), fadeOut(0.2f)));
}

// An empty item as large as the list itself. At the front it lets the text enter from the edge,
// and at the back it lets the last notice leave completely.
void appendBlank(ListView& list)
{
    list.appendItem(Handle(ImageView::create()).size(list.size()));
}

} // namespace

void GmUIMainLayer::InitMainPageAlways()
{
    // Comes first because the Init methods below look up their nodes under m_mainLayout.
    m_mainLayout = AttachLayout(*this, EJSON_UI::Lobby, "eJson_Main");
    ClearPrevWidget();
    InitDock();
    InitTicker();
    InitLevelStar();
    InitCurrencies();
}

void GmUIMainLayer::InitDock()
{
    const auto button = [this](const char* name) {
        return find<Button>(m_mainLayout, name).pressedAction().tappable(true, this, &GmUIMainLayer::touchEvent);
    };
    m_startButton = button("start");
    m_achievementButton = button("achievement");
    m_replayButton = button("replay");
    GmActoinUtil::SetButtonLightEffectRound(m_startButton, 1.5f, 1);
}

void GmUIMainLayer::InitLevelStar()
{
    m_starBack = find(m_mainLayout, "star_back").tappable(true, this, &GmUIMainLayer::touchEvent);
    m_lvPercent = find<Label>(m_starBack, "lv_percent");
    m_lvText = find<BitmapLabel>(m_starBack, "lv");
    m_lvData = find(m_mainLayout, "lv_data").visible(true);
    // The detail box stays visible but transparent, so ShowLevelDetail has only to change opacity.
    GmWidgetUtil::RecursiveOpacity(m_lvData, 0);

    // Both loops last 10 seconds and so keep in step: 1 + 4 + 1 + 4 for the width and 0.5 + 0.2 +
    // 4.6 + 0.2 + 4.5 for the fade. The star fades out while it narrows, and fades in from 5.3
    // seconds while it widens again. Changing one duration needs a matching change in the other
    // loop.
    find(m_starBack, "star")
        .scale(1)
        .opacity(kOpaque)
        .run(forever(scaleTo(1, 0, 1), delay(4), scaleTo(1, 1, 1), delay(4)))
        .run(forever(delay(0.5f), fadeOut(0.2f), delay(4.6f), fadeIn(0.2f), delay(4.5f)));
}

void GmUIMainLayer::InitCurrencies()
{
    const auto coins = find(m_mainLayout, "coin");
    m_coinCount = find<Label>(coins, "point");
    m_coinPlus = find<Button>(coins, "plus").pressedAction().tappable(true, this, &GmUIMainLayer::touchEvent);

    const auto diamonds = find(m_mainLayout, "gold");
    m_diaCount = find<Label>(diamonds, "point");
    twinkle(find(diamonds, "a_eff"), 1.2f);
    twinkle(find(diamonds, "b_eff"), 1);

    const auto hearts = find(m_mainLayout, "chip");
    m_heartCount = find<Label>(hearts, "point");
    m_heartTime = find<Label>(hearts, "max");
    m_heartPlus = find<Button>(hearts, "plus").pressedAction().tappable(true, this, &GmUIMainLayer::touchEvent);
    GmActoinUtil::SetScaleRotateForMail(find(hearts, "01").scale(kHeartIconScale).rotation(0));
}

void GmUIMainLayer::RefreshHeartCount()
{
    const GmGameInfo& info = *GmGameInfo::m_pInst;
    // "Max" stands for exactly the cap; 7 hearts with a cap of 5 show as 7.
    m_heartCount.text(info.m_nHeart == info.m_sHeartCap ? "Max" : format("%d", info.m_nHeart));
}

void GmUIMainLayer::RefreshCoinCount()
{
    m_coinCount.text(Common::FormatComma(GmClientModel::m_pInst->GetSpendableCoins()));
}

void GmUIMainLayer::RefreshDiamondCount()
{
    m_diaCount.text(format("%d", GmClientModel::m_pInst->m_MyInfo.m_nDia));
}

void GmUIMainLayer::RefreshBalances()
{
    RefreshHeartCount();
    RefreshCoinCount();
    RefreshDiamondCount();
}

void GmUIMainLayer::RefreshCountOf(int keepKind)
{
    // Items share one refresh and so do tickets, as each redraws its whole group. Other kinds are
    // ignored.
    switch (keepKind) {
    case KeepKind::kDia: return RefreshDiamondCount();
    case KeepKind::kCoin: return RefreshCoinCount();
    case KeepKind::kHeart: return RefreshHeartCount();
    case KeepKind::kFirstItem:
    case KeepKind::kSecondItem:
    case KeepKind::kThirdItem: return RefreshInItemCnt();
    case KeepKind::kBeginnerTicket:
    case KeepKind::kHighTicket: return RefreshTicketCount();
    default: return;
    }
}

void GmUIMainLayer::RefreshLvCount()
{
    const CommonDataList& tables = *CommonDataList::m_pInst;
    const int exp = GmClientModel::m_pInst->m_MyInfo.m_nExp;
    const int level = tables.GetLvByExp(exp);
    // With level totals of 1000 and 1500, an exp of 1200 gives 200 gained out of 500, shown as
    // "200 / 500" and 40%. The 64-bit type keeps gained * 100 from overflowing.
    const long long floor = tables.GetTotalExp(level);
    const long long ceiling = tables.GetTotalExp(level + 1);
    const long long gained = exp - floor;
    const long long range = ceiling - floor;

    // A next total equal to the 32-bit maximum marks the highest level, for which the numbers
    // would mean nothing to the player.
    const bool highest = ceiling == std::numeric_limits<int32_t>::max();
    find<Label>(m_lvData, "ex").text(highest ? "MAX / MAX" : format("%lld / %lld", gained, range));
    find<Label>(m_lvData, "bonus").text(formatText(Text::LevelBonus, static_cast<double>(level)));
    // An empty range shows 0% instead of dividing by zero, and the clamp holds the result within 0
    // to 100.
    m_lvPercent.text(format("%lld%%", range > 0 ? std::clamp(gained * 100 / range, 0LL, 100LL) : 0));
    m_lvText.text(format("%d", level));
}

void GmUIMainLayer::ShowLevelDetail()
{
    GmWidgetUtil::RecursiveOpacity(m_lvData, kOpaque);
    // Stopping the running fade first gives a repeated tap the full two seconds again, before
    // everything in the box fades over half a second.
    m_lvData.stopActions().run(sequence(delay(2), ActionRecurciveFadeTo::create(0.5f, 0)));
}

void GmUIMainLayer::RefreshArchiveReciveEnableCnt()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    const int count = model.m_nDayArchiveNoneReceiveCnt + model.m_nAllArchiveNoneReceiveCnt;
    const auto bubble = find(m_achievementButton, "new").visible(count > 0);
    find<Label>(bubble, "count").text(format("%d", count));
}

// Writes the label even when the seconds are unchanged, unlike UpdateHeartRegenTime.
void GmUIMainLayer::UpdateHeartRegenTimeImediately()
{
    ShowHeartTime(secondsToNextHeart());
}

void GmUIMainLayer::UpdateHeartRegenTime()
{
    // The comparison spares the label a new text on updates within the same second.
    if (const int seconds = secondsToNextHeart(); seconds != m_shownHeartSeconds)
        ShowHeartTime(seconds);
}

void GmUIMainLayer::ShowHeartTime(int seconds)
{
    m_shownHeartSeconds = seconds;
    // 125 seconds show as 02:05. Minutes do not roll over into hours, so 3600 shows as 60:00.
    m_heartTime.text(format("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void GmUIMainLayer::InitTicker()
{
    m_newsList = find<ListView>(m_mainLayout, "news_bar/inform").touchable(false);
    m_newsList.with(&ListView::setCullingMargin, kTickerCullingMargin)
        .with(&ListView::setScrollListener, [this](ScrollView&, ScrollView::Event event) { ScrollEventInform(event); });
    UpdateInnerNotice();
}

void GmUIMainLayer::ScrollEventInform(ScrollView::Event event)
{
    // Only notes that the end was reached; the list is not rebuilt from within its own scroll
    // event.
    if (event == ScrollView::Event::Right)
        m_noticeScrollEnded = true;
}

void GmUIMainLayer::UpdateInnerNotice()
{
    if (!m_newsList)
        return;
    m_newsList->removeAllItems();
    appendBlank(*m_newsList);
    // Each notice is taken by value, so replacing the line breaks leaves the model's text as it
    // was.
    for (std::string notice : GmClientModel::m_pInst->m_listNotice) {
        std::ranges::replace(notice, '\n', ' '); // It may quote a nickname.
        m_newsList->appendItem(Label::create(notice, kTickerFontSize));
    }
    appendBlank(*m_newsList);
    // The duration follows from the length, which keeps the speed equal for short and long news:
    // 1500 points take 30 seconds.
    m_newsList->scrollToEnd(m_newsList->contentLength() / kTickerSpeed);
}
