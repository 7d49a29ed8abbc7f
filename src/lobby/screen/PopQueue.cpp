/*
 * Queues message boxes, awards and notices so that they open one after another. The `Set...`
 * methods append entries to `m_popWaitList`, partly on the strength of flags in the model.
 * `UpdatePopQueue` takes the front entry and runs its `Excute`, which calls the matching `Show...`
 * method of the lobby. `m_popFree` holds the queue back while something taken from it is open, and
 * closing that releases it.
 */
#include "app/Tags.h"
#include "lobby/ConfirmHandlers.h"
#include "lobby/DuelHandlers.h"
#include "lobby/popups/GmUIWebPop.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

namespace {

using Type = PopWaitData::Type;

class PopWaitMessageBox final : public PopWaitData {
public:
    explicit PopWaitMessageBox(MsgBoxData request) : m_request(std::move(request)) {}

    // The request is moved on to the box, so an entry can be executed only once.
    void Excute(GmUIMainLayer& lobby) override { lobby.ShowMessageBoxS(std::move(m_request)); }
    Type GetType() const override { return Type::MessageBox; }
    EMessageBoxID GetId() const { return m_request.id; }

private:
    MsgBoxData m_request;
};

// The type and the method are fixed at compile time, so another pop-up of this sort needs just an
// alias. None may use `Type::MessageBox`, which marks the entries that hold a request.
template <Type kType, void (GmUIMainLayer::*Show)(bool)>
class PopWaitToShow final : public PopWaitData {
public:
    void Excute(GmUIMainLayer& lobby) override { (lobby.*Show)(true); }
    Type GetType() const override { return kType; }
};

using PopWaitTutorialAward = PopWaitToShow<Type::TutorialAward, &GmUIMainLayer::ShowTutorialAwardPop>;
using PopWaitSpecailRegionLeageAward = PopWaitToShow<Type::WorldLeagueAward, &GmUIMainLayer::ShowSpecialRegionLeagePop>;
using PopRankGiftPop = PopWaitToShow<Type::SeasonReward, &GmUIMainLayer::ShowRankGiftPop>;
using PopLevelupAward = PopWaitToShow<Type::LevelUpAward, &GmUIMainLayer::ShowLevelUpAwardPop>;
using PopNoticeWait = PopWaitToShow<Type::Notice, &GmUIMainLayer::ShowNoticePop>;

MsgBoxData reviewBox()
{
    MsgBoxData box = MsgBoxData::Question(std::string(), std::make_unique<MsgBoxEvtHandlerReview>());
    box.kind = MsgBoxData::Kind::Review;
    return box;
}

} // namespace

void GmUIMainLayer::SetMessageBoxS(MsgBoxData request)
{
    m_popWaitList.push_back(std::make_unique<PopWaitMessageBox>(std::move(request)));
}

void GmUIMainLayer::SetLevelUpCongratulation()
{
    m_popWaitList.push_back(std::make_unique<PopLevelupAward>());
}

void GmUIMainLayer::SetTutorialAwardPop()
{
    m_popWaitList.push_back(std::make_unique<PopWaitTutorialAward>());
}

void GmUIMainLayer::SetSpecialRegionLeagePop()
{
    m_popWaitList.push_back(std::make_unique<PopWaitSpecailRegionLeageAward>());
}

void GmUIMainLayer::SetRankGiftPop()
{
    m_popWaitList.push_back(std::make_unique<PopRankGiftPop>());
}

void GmUIMainLayer::SetNoticePop()
{
    m_popWaitList.push_back(std::make_unique<PopNoticeWait>());
}

void GmUIMainLayer::RemovePopWaitMessageBoxData(EMessageBoxID id)
{
    std::erase_if(m_popWaitList, [id](const std::unique_ptr<PopWaitData>& entry) {
        // The type is tested before the cast, since only `PopWaitMessageBox` reports `MessageBox`.
        return entry->GetType() == Type::MessageBox && static_cast<const PopWaitMessageBox&>(*entry).GetId() == id;
    });
    // A box that is already open has left the list, so it is closed here, which also frees the
    // queue.
    if (m_messageBox->IsShowing(id))
        HideMessageBox();
}

/// Only what has really opened blocks the queue, since nothing else will ever close.
void GmUIMainLayer::UpdatePopQueue()
{
    if (!m_popFree || GmClientModel::m_pInst->m_bTutorial || m_popWaitList.empty())
        return;
    // The entry leaves the list before it runs, so `Excute` may change the list; the local pointer
    // keeps the entry alive meanwhile.
    const std::unique_ptr<PopWaitData> entry = std::move(m_popWaitList.front());
    m_popWaitList.pop_front();
    entry->Excute(*this);
    // This only ever clears the flag, so what `ShowRankGiftPop` or `ShowNoticePop` has just
    // decided is not undone.
    if (m_messageBox->IsShown())
        m_popFree = false;
}

/// What the server announced, perhaps while there was no lobby.
void GmUIMainLayer::QueueModelNews()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    // Each flag is cleared as it is read, so one announcement queues one entry.
    if (std::exchange(model.m_bEnterWorldLeague, false))
        SetSpecialRegionLeagePop();
    if (std::exchange(model.m_bSeasonReward, false))
        SetRankGiftPop();
    if (std::exchange(model.m_bReviewAsk, false))
        SetMessageBoxS(reviewBox());
    QueueDuelBoxes();
}

void GmUIMainLayer::QueueDuelBoxes()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    if (std::exchange(model.m_bDuelQuestion, false))
        SetMessageBoxS(DuelInvitationBox({model.m_llDuelUserId, model.m_byDuelRoomType, model.m_strDuelNick}));
    // The flag is cleared even when a later test fails, so a rematch that is not allowed or not
    // affordable is dropped, not kept. Diamonds equal to the price are enough.
    if (std::exchange(model.m_bRematch, false) && model.IsEnableGame(model.m_byRematchRoomType) == GameEntry::Allowed &&
        model.m_MyInfo.m_nDia >= kDuelDiaPrice)
        SetMessageBoxS(RematchBox({model.m_llRematchUserId, model.m_byRematchRoomType, model.m_strRematchNick}));
}

void GmUIMainLayer::QueueNoticeOnce()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    // The order of the tests matters: during the tutorial `m_noticeChecked` stays unset and the
    // notice is looked for afterwards, while an empty notice uses up this lobby's one check.
    if (model.m_bTutorial || std::exchange(m_noticeChecked, true) || GmGameInfo::m_pInst->m_strNotice.empty())
        return;
    // This flag lives in the model, which outlasts the lobby, so later visits do not queue the
    // notice again.
    if (!std::exchange(model.m_bNoticeQueued, true))
        SetNoticePop();
}

void GmUIMainLayer::InitMessagebox()
{
    // The other methods use `m_messageBox` without a test, so this has to run before them.
    addChild(m_messageBox = MessageBox::create(MessageBox::kLobby));
}

void GmUIMainLayer::ShowMessageBoxS(MsgBoxData request)
{
    m_messageBox->Show(std::move(request));
}

void GmUIMainLayer::HideMessageBox()
{
    m_messageBox->Hide();
    m_popFree = true;
}

void GmUIMainLayer::ChangeMessageBoxString(const std::string& text)
{
    m_messageBox->SetMessage(text);
}

void GmUIMainLayer::ShowRankGiftPop(bool show)
{
    ShowPop(PopTag::kSeasonReward, show);
    // Hiding has to come through here to free the queue, as `ShowPop` alone leaves `m_popFree`
    // untouched.
    m_popFree = !IsPopShown(PopTag::kSeasonReward);
}

void GmUIMainLayer::ShowNoticePop(bool show)
{
    const std::string& address = GmGameInfo::m_pInst->m_strNotice;
    // An empty address overrules `show`: the page stays closed, `m_popFree` becomes true and the
    // queue moves on.
    ShowPop(PopTag::kWebPage, show && !address.empty());
    if (IsPopShown(PopTag::kWebPage))
        FindPop<GmUIWebPop>(this)->OpenNotice(address);
    m_popFree = !IsPopShown(PopTag::kWebPage);
}
