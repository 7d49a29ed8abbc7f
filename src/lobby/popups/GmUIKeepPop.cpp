/*
 * Lists the mail in the client model, hearts in one panel and other gifts in the other, and asks
 * the server for one item or for a whole panel. A panel is filled from the model when it is shown
 * and whenever `RefreshKeep` is called. Sending a request changes no row, so `RefreshKeep` has to
 * follow once the model has changed. One handler serves all the buttons and tabs, and tells them
 * apart by address or by the id attached to a row's button.
 */
#include "lobby/popups/GmUIKeepPop.h"

#include "app/Captions.h"
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "app/services/UrlImageManager.h"
#include "app/tables/CommonDataList.h"
#include "framework/ui/OxExtraData.h"
#include "lobby/RowList.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "protocol/model/GmGameInfo.h"

namespace {

/// On a row's button.
constexpr ExtraKey<int64_t> kKeepId = {"keep"};
constexpr int kIconTag = 100;
constexpr int kGuestKeepDays = 7;
/// The `m_sValue2` of mail that holds something; any other is only acknowledged.
constexpr int16_t kClaimable = 1;

// Mail whose wording is not in the table gets an empty text. Wording marked `comp` takes the count
// and the mail's own text as its arguments.
std::string describe(const DBKeepTable& keep)
{
    const KeepStringData* words = CommonDataList::m_pInst->GetKeepString(keep.m_sStringIdx);
    if (!words)
        return {};
    return words->comp ? formatText(words->disc, keep.m_sCount, keep.m_strText) : words->disc;
}

void showIcon(Widget* row, int16_t kind)
{
    // The picture is made when a row is first filled, at the place of the layout's `1_admin`, and
    // found by its tag from then on.
    Handle icon = findByTag<OxUIPictureBox>(row, kIconTag);
    if (!icon) {
        icon = OxUIPictureBox::create(Sheet::kRewards);
        Handle(row).add(icon.tag(kIconTag).position(find(row, "1_admin").position()));
    }
    // Rows are reused, so a kind without a picture must not keep that of the last gift.
    icon.visible(kind >= 0 && kind < Sheet::kRewards.count).with(&OxUIPictureBox::SetActiveFrame, kind);
}

void setRowCount(ListView& list, size_t count)
{
    // Only the difference is removed or added, at the end, so the remaining rows stay in place.
    // Going from 5 rows to 3 drops the last two; going from 3 to 5 appends two, which the caller
    // still has to fill.
    while (list.itemCount() > count)
        list.removeItem(list.itemCount() - 1);
    for (size_t row = list.itemCount(); row < count; ++row)
        AppendRow(&list);
}

} // namespace

GmUIKeepPop::Keeps GmUIKeepPop::MailPanel::Collect() const
{
    // Gathered anew on each call, so no pointer is kept across a change of the model; a row
    // remembers just the id.
    Keeps keeps;
    if (holdsHearts)
        GmClientModel::m_pInst->GetKeepListOnlyHeart(keeps);
    else
        GmClientModel::m_pInst->GetKeepListByNoHeart(keeps);
    return keeps;
}

bool GmUIKeepPop::init()
{
    TakeLayout(kTag, EJSON_UI::Mailbox, "eJson_Message");
    SetCaptions(m_pRoot, {
                             {"f_massage", Text::MailboxTitle},
                             {"gift/f_gat", Text::Claim},
                             {"gift/f_gift", Text::MailboxGifts},
                             {"gift/ns_heart", Text::MailboxHearts},
                             {"chip/gat", Text::Claim},
                             {"chip/f_heart", Text::MailboxHearts},
                             {"chip/ns_gift", Text::MailboxGifts},
                         });
    UrlImageManager::m_pInst->ClearCallbackByType(UrlImageLoadCompleteCallback::EType::Mailbox);
    m_heartPanel = SetUpPanel("chip", true);
    m_giftPanel = SetUpPanel("gift", false);
    m_closeButton = find<Button>(m_pRoot, "close").pressedAction();

    // Guests are told a fixed number of days, other players the one in the game info.
    const int days = GmClientModel::m_pInst->m_bGuest ? kGuestKeepDays : GmGameInfo::m_pInst->m_nKeepDays;
    find<Label>(m_pRoot, "inform").text(formatText(Text::MailboxKeepDays, days));
    return GmUITouchGroup::init();
}

GmUIKeepPop::MailPanel GmUIKeepPop::SetUpPanel(const char* name, bool holdsHearts) const
{
    const Handle<Widget> root = find(m_pRoot, name);
    find<Label>(root, "all_gat/f_all").text(Text::MailboxClaimAll);
    return {holdsHearts, root, SetUpList(root, "message", "bar"), find<Button>(root, "all_gat").pressedAction()};
}

void GmUIKeepPop::ShowUI(bool show)
{
    // Without this, showing an open mailbox again would turn it from the hearts back to the gifts.
    if (IsShown() == show)
        return;
    m_pRoot.active(show);
    m_closeButton.tappable(show, this, &GmUIKeepPop::touchEventKeepEvent);
    ShowSubKeepMsgGift(show);
    // The hearts are turned off either way: opening starts on the gifts, and closing must leave
    // neither panel active.
    ShowSubKeepMsgHeart(false);
}

void GmUIKeepPop::ShowPanel(const MailPanel& panel, bool show)
{
    panel.root.visible(show).tappable(show, this, &GmUIKeepPop::touchEventKeepEvent);
    panel.allButton.tappable(show, this, &GmUIKeepPop::touchEventKeepEvent);
    panel.list.touchable(show);
    if (show)
        RefreshPanel(panel);
}

void GmUIKeepPop::RefreshKeep()
{
    RefreshKeepGiftMsg();
    RefreshKeepHeartMsg();
}

void GmUIKeepPop::RefreshPanel(const MailPanel& panel)
{
    // Before `init` has set up the panels there is no list to fill.
    if (!panel.list)
        return;
    const Keeps keeps = panel.Collect();
    setRowCount(*panel.list, keeps.size());
    for (size_t row = 0; const DBKeepTable* keep : keeps)
        RefreshRow(panel.list->item(row++), *keep);
    find(panel.root, "empty").visible(keeps.empty());
    // The button is only dimmed, not disabled. A tap on it with no mail ends in `TakeAll`, which
    // sends nothing for an empty list.
    panel.allButton.bright(!keeps.empty());
}

void GmUIKeepPop::RefreshRow(Widget* row, const DBKeepTable& keep)
{
    find<Label>(row, "content").text(describe(keep));
    showIcon(row, keep.m_sKind);

    const Handle<Button> take = find<Button>(row, "gat");
    take.pressedAction().tappable(true, this, &GmUIKeepPop::touchEventKeepEvent);
    find<Label>(take, "01").text(keep.m_sValue2 == kClaimable ? Text::Claim : Text::Ok);
    // Attached on every refresh, because a reused row may now stand for other mail and the id
    // alone decides what a tap claims.
    kKeepId.AttachTo(take, keep.m_llKeepId);
}

void GmUIKeepPop::touchEventKeepEvent(Widget& sender)
{
    playSound(&sender == m_closeButton ? Sound::Close : Sound::Confirm);
    if (&sender == m_closeButton) {
        ShowUI(false);
    } else if (&sender == m_giftPanel.root || &sender == m_heartPanel.root) {
        // Each root is the tab leading away from its own panel, so a tap on the hearts' root shows
        // the gifts, and the other way round.
        ShowSubKeepMsgGift(&sender == m_heartPanel.root);
        ShowSubKeepMsgHeart(&sender == m_giftPanel.root);
    } else if (const std::optional<int64_t> keepId = kKeepId.Of(&sender)) {
        SendWhenConnected(&GmClientSelect::ReqUseKeep, *keepId);
    } else {
        // Close button, tabs and row buttons are ruled out by now, which leaves the two claim-all
        // buttons.
        TakeAll(&sender == m_heartPanel.allButton ? m_heartPanel : m_giftPanel);
    }
}

void GmUIKeepPop::TakeAll(const MailPanel& panel)
{
    std::vector<int64_t> keepIds;
    for (const DBKeepTable* keep : panel.Collect())
        keepIds.push_back(keep->m_llKeepId);
    if (!keepIds.empty())
        SendWhenConnected(&GmClientSelect::ReqUseKeepArray, keepIds);
}
