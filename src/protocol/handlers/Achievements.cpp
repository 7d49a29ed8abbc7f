/*
 * Handles the answers about achievements: the daily and overall lists, the claim of a reward and
 * the daily reset. A list answer replaces the counters and claimed entries in the model, while a
 * claim adds one entry by the same markRewarded. Each handler reads its fields in packet order and
 * updates the model's counts before the lobby refreshes what it shows.
 */
#include "app/Texts.h"
#include "lobby/popups/GmUIArchivement.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmClientSelect.h"
#include "protocol/handlers/Refusals.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

#include <utility>

namespace {

/// The all-time achievement for finishing the tutorial, which has a message of its own.
constexpr int16_t kFirstAchievement = 0;
constexpr uint8_t kSentToMailbox = 1;

// ErrorCode has no name for 10, so the number stands here.
constexpr Refusal kAlreadyClaimed = {10, Text::AchievementAlreadyClaimed};
constexpr Refusal kNotClaimable = {ErrorCode::kGone, Text::AchievementClaimFailed};

GmClientModel& model()
{
    return *GmClientModel::m_pInst;
}

// The kind of a claim is cast from a number in the packet, so it may be neither of the two; then
// nothing is marked.
void markRewarded(ArchivementKind kind, ArchiveData data)
{
    if (kind == ArchivementKind::Daily)
        model().AddArchiveDayData(data);
    else if (kind == ArchivementKind::Overall)
        model().AddArchiveAllData(data);
}

void readRewarded(OxMemStream& payload, ArchivementKind kind)
{
    payload.Repeat(payload.Read<int16_t>(), [&] { markRewarded(kind, payload.Read<ArchiveData>()); });
}

void showList(ArchivementKind kind, bool asked)
{
    if (asked) {
        // Opened first, because the next line looks for the pop-up in the lobby to choose its tab.
        Lobby().with(&GmUIMainLayer::ShowArchivementPop, true);
        FindPop<GmUIArchivement>(Lobby()).with(&GmUIArchivement::ShowTab, kind);
    }
    Lobby().with(&GmUIMainLayer::RefreshArchiveReciveEnableCnt);
}

} // namespace

void GmClientSelect::AddAchievementsHandlers()
{
    Handle(Answer::ReqDayArchivementSucc, &GmClientSelect::ReqDayArchivementSucc);
    Handle(Answer::ReqAllArchivementSucc, &GmClientSelect::ReqAllArchivementSucc);
    Handle(Answer::ReqArchiveRewardSucc, &GmClientSelect::ReqArchiveRewardSucc);
    Handle(Answer::ReqArchiveRewardFail, &GmClientSelect::ReqArchiveRewardFail);
    Handle(Answer::NoticeResetDayArchive, &GmClientSelect::NoticeResetDayArchive);
    Acknowledge({Answer::ReqDayArchivementFail, Answer::ReqAllArchivementFail});
}

void GmClientSelect::ReqDayArchivementSucc(OxMemStream& payload)
{
    // The counters are a fixed 18 with no count before them; the two lists that follow each bring
    // their own.
    model().m_DayStatus.Serialize(payload);
    model().m_vecDayArchiveIds.clear();
    payload.ReadList<int16_t>(model().m_vecDayArchiveIds);
    // Emptied before the new entries are added, so that claims from an earlier list do not linger.
    model().m_mapDayArchive.clear();
    readRewarded(payload, ArchivementKind::Daily);
    model().RefreshDayArchiveNoneReceiveCnt();
    // The exchange yields the old flag and sets it: the first answer passes false and only
    // refreshes the count, and later ones open the pop-up.
    showList(ArchivementKind::Daily, std::exchange(m_bDayArchiveSeen, true));
}

void GmClientSelect::ReqAllArchivementSucc(OxMemStream& payload)
{
    model().m_AllStatus.Serialize(payload);
    model().m_mapAllArchive.clear();
    readRewarded(payload, ArchivementKind::Overall);
    model().RefreshAllArchiveNoneReceiveCnt();
    showList(ArchivementKind::Overall, std::exchange(m_bAllArchiveSeen, true));
}

void GmClientSelect::ReqArchiveRewardSucc(OxMemStream& payload)
{
    const auto kind = static_cast<ArchivementKind>(payload.Read<int32_t>());
    const auto claimed = payload.Read<ArchiveData>();
    DBUserTable& me = model().m_MyInfo;
    // These are new totals that overwrite the old ones, not amounts to add. The ticket is the one
    // for the high room.
    payload >> me.m_llCoin >> me.m_nDia >> me.m_sInItemCnt[0] >> me.m_sTicketCnt[1] >> me.m_nExp;
    // Kept for later, since the hearts still follow it in the packet.
    const bool mailed = payload.Read<uint8_t>() == kSentToMailbox;
    payload >> GmGameInfo::m_pInst->m_nHeart;

    Lobby()
        .with(&GmUIMainLayer::RefreshBalances)
        .with(&GmUIMainLayer::RefreshInItemCnt)
        .with(&GmUIMainLayer::RefreshTicketCount)
        .with(&GmUIMainLayer::RefreshLvCount);
    if (mailed)
        ReqKeep();
    if (kind == ArchivementKind::Overall && claimed.m_sIndex == kFirstAchievement)
        Lobby().with(&GmUIMainLayer::SetMessageBoxS, MsgBoxData::Notice(Text::AchievementFirstClaimed));

    // Must come before the recounts, which in turn must precede the refresh of the lobby's count
    // below.
    markRewarded(kind, claimed);
    model().RefreshDayArchiveNoneReceiveCnt();
    model().RefreshAllArchiveNoneReceiveCnt();
    FindPop<GmUIArchivement>(Lobby()).with(&GmUIArchivement::RewardComplete, kind, claimed.m_sIndex);
    Lobby().with(&GmUIMainLayer::RefreshArchiveReciveEnableCnt);
}

void GmClientSelect::ReqArchiveRewardFail(OxMemStream& payload)
{
    // Only these two codes, 10 and 16, get words particular to achievements.
    ShowRefusal(payload.Read<uint8_t>(), {kAlreadyClaimed, kNotClaimable});
}

void GmClientSelect::NoticeResetDayArchive(OxMemStream& /*payload*/)
{
    // This handler does not touch the model itself; the daily data is replaced when
    // ReqDayArchivementSucc next runs.
    Lobby().with(&GmUIMainLayer::ShowArchivementPop, false);
}
