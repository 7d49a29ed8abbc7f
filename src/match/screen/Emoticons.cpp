// The faces that the players send each other.

#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "engine/action/Actions.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/GmWidgetUtil.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/GmNetworkManager.h"

namespace {

// Counted on the match clock from the last choice. The comparison is strict: after one at 30, the
// box stays shut at 37 and opens just past it.
constexpr float kSecondsBetweenEmoticons = 7;
constexpr Vec2 kBelowTheScreen = {0, -154};

/// Of the managers' sets under `parent`, shows and returns that of the player's.
Handle<Widget> ShowSetOf(const BoardUser& player, Node* parent)
{
    // Hiding the children first leaves one set on show when two players with different managers
    // use the same parent in turn. Sets are named from 1, so manager 0 has "1e".
    GmWidgetUtil::ShowWidgetChild(parent, false);
    return findIfPresent<Widget>(parent, format("%de", player.m_sManager + 1)).visible(true);
}

} // namespace

void GmHudlayer::InitEmoticons()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    // Someone who only watches, live or in a replay, gets neither the button nor its listener.
    const bool playing = !model.m_bObserver && !model.m_bReplay;
    m_pEmoticonButton = find<Button>(m_pIngameRoot, "emoticon");
    m_pEmoticonButton.scale(1).rotation(0).visible(playing).tappable(playing, this, &GmHudlayer::TestCode);
    GmActoinUtil::SetScaleRotateForMail(m_pEmoticonButton);

    m_pEmoticonShow = find<ImageView>(m_pIngameRoot, "e_show");
    GmWidgetUtil::ShowWidgetChild(m_pEmoticonShow, false);
    m_pEmoticonBox = find(m_pIngameRoot, "e_back").visible(false);
    // Kept because the box slides when it opens; ShowEmoticonBox and onExit both put it back here.
    m_vEmoticonBoxPos = m_pEmoticonBox.position();
}

void GmHudlayer::FillEmoticonBox()
{
    // Closing comes before the clear, because ShowEmoticonBox takes the taps off the faces that
    // are still in the list.
    ShowEmoticonBox(false);
    m_EmoticonItems.clear();
    const BoardUser* me = MatchBoard().GetMe();
    if (!me)
        return;
    const Handle set = ShowSetOf(*me, m_pEmoticonBox);
    // The widgets are named from 1 and the list counts from 0, so "3" lands at index 2, which is
    // the number that touchEmoticonInBox sends and SetEmoticon takes.
    for (size_t number = 1; number <= CommonDataList::m_pInst->m_mapManagerInfo.size(); ++number)
        m_EmoticonItems.push_back(find<ImageView>(set, std::to_string(number)));
}

void GmHudlayer::SetEmoticon(bool mine, int8_t emoticon)
{
    Board& board = MatchBoard();
    if (!board.GetMe() || !board.GetEnemy())
        return;
    m_pEmoticonShow.visible(true).position(find(m_pIngameRoot, mine ? "e_mine" : "e_theirs").position());
    const Handle set = ShowSetOf(mine ? *board.GetMe() : *board.GetEnemy(), m_pEmoticonShow);
    GmWidgetUtil::ShowWidgetChild(set, false);

    const Handle face = findIfPresent(set, std::to_string(emoticon + 1));
    // The same face may still be fading from the last time, so its actions end and its scale and
    // opacity are reset before it appears again.
    face.stopActions().visible(true).scale(1).opacity(kOpaque);
    GmActoinUtil::SetAppearScaleInOut(face);
    face.run(sequence(delay(1.5f), fadeOut(0.2f), hide()));
}

void GmHudlayer::ShowEmoticonBox(bool show)
{
    // A repeated call changes nothing, so an opening box does not start its slide over.
    if (m_pEmoticonBox.isVisible() == show)
        return;
    // The button rests while the box is open, and stays untouchable for good once the game has
    // ended.
    m_pEmoticonButton.touchable(!show && !m_bGameEnded);
    for (const Handle<ImageView>& item : m_EmoticonItems)
        item.tappable(show, this, &GmHudlayer::touchEmoticonInBox);
    // A slide that is still running would carry the box on after it was placed, so it is stopped
    // first.
    m_pEmoticonBox.visible(show).stopActions().position(m_vEmoticonBoxPos);
    if (show)
        GmActoinUtil::SetAppeartoCurrentBackOut(kBelowTheScreen, 0.5f, m_pEmoticonBox);
}

void GmHudlayer::TestCode(Widget& /*sender*/)
{
    const float now = GmClientModel::m_pInst->m_fServerGameTime;
    const bool rested = m_fLastEmoticonTime == 0 || now > m_fLastEmoticonTime + kSecondsBetweenEmoticons;
    if (m_pEmoticonBox.isVisible() || !rested)
        return;
    ShowEmoticonBox(true);
    playSound(Sound::Confirm);
}

void GmHudlayer::touchEmoticonInBox(Widget& sender)
{
    logLine("emoticon touch begion, %d", static_cast<int>(m_EmoticonItems.size()));
    // The sender is matched by address, and its place in the list is the emoticon's number.
    const auto chosen = std::ranges::find(m_EmoticonItems, &sender, &Ref<ImageView>::get);
    if (chosen == m_EmoticonItems.end())
        return;
    const auto emoticon = static_cast<int8_t>(chosen - m_EmoticonItems.begin());

    const GmClientModel& model = *GmClientModel::m_pInst;
    m_fLastEmoticonTime = model.m_fServerGameTime;
    // These modes have no server to echo the choice, so the face is shown here at once.
    const bool local = model.m_bTutorial || model.m_bGuest;
    if (local)
        SetEmoticon(true, emoticon);
    else if (!m_bGameEnded) // It shows when the server sends it back.
        SendWhenConnected(&GmClientSelect::ReqEmoticon, emoticon);
    playSound(local ? Sound::Emoticon : Sound::Confirm);
    ShowEmoticonBox(false);
}
