/*
 * Plays the two scenes before the first move: the panel with both players' cards, then the four
 * opening stones spiralling into place. The panel scene hides the stones, fills and slides in the
 * cards and stamps the one who begins; its end hides the panel and shows the user info. The cards
 * and the stamp are nodes of the screen that serve again in later matches, so each is stopped and
 * reset before it gets new actions.
 */
#include "match/effects/Opening.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "engine/action/Actions.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/GmWidgetUtil.h"
#include "match/effects/Cues.h"
#include "match/screen/GmHudlayer.h"

namespace {

/// How the cards of the two players differ.
struct Card {
    const char* name;
    /// Of the picture of a manager, from the kind plus one and the kind.
    const char* figurePattern;
    // Seconds from the start of the scene. A card rests at the origin of its parent, and
    // entersFrom is where it slides in from.
    float entersAt;
    Vec2 entersFrom;
    Vec2 stampPosition;
};

// For kind 0 the patterns give "1m" here and "1m_0" for my card. The cards come from opposite
// sides, mine half a second earlier.
constexpr Card kEnemyCard = {"vs_up", "%dm", 1, {720, 0}, {201, 170}};
constexpr Card kMyCard = {"vs_down", "%dm_%d", 0.5f, {-720, 0}, {-191, -245}};
constexpr const char* kStoneHolder = "__BadgeWidget";

void ShowFigure(const Handle<Widget>& holder, const Card& card, const BoardUser& user)
{
    // Every kind is visited, so the figure of an earlier opponent is hidden as the right one is
    // shown.
    for (int kind = 0; kind < kManagerCount; ++kind)
        find(holder, format(card.figurePattern, kind + 1, kind)).visible(kind == user.m_sManager);
    GmWidgetUtil::UpdateLadderMark(holder, user.m_nLadderScore);
}

void ShowBadge(const Handle<ImageView>& badge, const BoardUser& user)
{
    // The stone of an earlier match is removed by name, or the stones would pile up on the badge.
    GmWidgetUtil::RemoveNamed(badge, kStoneHolder);
    GmHudlayer::ShowAbilities(badge, user);
    const Handle stone = MatchScreen()->CloneStone(user.m_cColor);
    if (user.m_bMe)
        stone.name("__CloneVsStone");
    badge.add(Handle(Widget::create()).name(kStoneHolder).position(badge.center()).add(stone));
}

void Present(const Node* panel, const Card& card, const BoardUser* user, bool superior)
{
    // A match that was left half-way may have stranded the card off its place.
    const Handle root = find(panel, card.name).stopActions().position({}).visible(false);
    // The card has been reset and hidden by now, so a missing player leaves no card on show.
    if (!user)
        return;
    ShowLanguageChild(find(root, "superior").visible(superior));
    ShowFigure(find(root, "urlimage_back"), card, *user);
    find<Label>(root, "vs_id").text(GmHudlayer::GetShownName(*user));
    if (std::string region; CommonDataList::m_pInst->GetRegionString(user->m_sRegion, region))
        find<Label>(root, "vs_city").text(format("[%s]", region.c_str()));
    ShowBadge(find<ImageView>(root, "vs_badge"), *user);
    GmActoinUtil::SetAppearToCurrent(card.entersFrom, 0.5f, root, sequence(delay(card.entersAt), appear()));
}

void Stamp(const Handle<ImageView>& mark, const Card& card)
{
    // The mark waits unseen at ten times its size, so that it can come down like a stamp.
    mark.stopActions().visible(false).rotation(0).scale(10).opacity(0).position(card.stampPosition);
    // It appears at 2 seconds, still transparent, and lands between 2.3 and 2.5 while it fades in,
    // tilts and shrinks to 0.8. By then both cards have entered, the later one at 1.
    mark.run(
        sequence(delay(2), appear(), delay(0.3f), together(fadeIn(0.2f), rotateTo(0.2f, -22), scaleTo(0.2f, 0.8f))));
}

void SlideIn(CellPos cell, CellPos corner, float seconds)
{
    const Stone* stone = MatchBoard().GetStone(cell.row, cell.col);
    if (!stone)
        return;
    // Home is read before the picture is moved to the corner. Only the picture moves; the stone
    // keeps its cell.
    const Vec2 home = stone->GetPosition();
    stone->m_pPictureBox.position(MatchBoard().GetStone(corner.row, corner.col)->GetPosition())
        .run(moveTo(seconds, home));
}

} // namespace

void BoardStartManagerDirectReserve::Start()
{
    const Handle hud = MatchScreen();
    if (!hud)
        return;
    playSound(Sound::Versus);
    Board& board = MatchBoard();
    board.ShowAllStone(false);
    const Handle panel = hud->m_pVsBackground;
    if (!panel)
        return;
    hud->m_pBlackFlash.opacity(kOpaque).visible(true);
    panel.visible(true);
    find(panel, "vs_image").stopActions().visible(false).run(sequence(delay(1.5f), appear()));

    const BoardUser* me = board.GetMe();
    const BoardUser* enemy = board.GetEnemy();
    // Only a strictly lower score makes me the underdog. With 1200 against 1200, or with a player
    // missing, the superior mark goes to my card.
    const bool underdog = me && enemy && me->m_nLadderScore < enemy->m_nLadderScore;
    Present(panel, kEnemyCard, enemy, underdog);
    Present(panel, kMyCard, me, !underdog);
    // The turn has to be set before this scene starts. Unless it is mine, the enemy's card gets
    // the stamp.
    Stamp(find<ImageView>(panel, "vs_first"), me && board.m_cTurn == me->m_cColor ? kMyCard : kEnemyCard);
}

void BoardStartManagerDirectReserve::End()
{
    constexpr float kGreetingAt = 1.5f;
    const Handle hud = MatchScreen();
    if (!hud)
        return;
    hud->m_pVsBackground.visible(false);
    hud->ShowUserInfoMy();
    hud->ShowUserInfoEnemy();
    // The time counts from the end of the panel, so the greeting follows 1.5 seconds later.
    if (MatchBoard().m_cMatchKind == Board::kSinglePlay)
        MatchBoard().Reserve<BoardManagerShowHide>(kGreetingAt, kGreetingAt, EWhenBoard::Start);
}

void BoardStartRotateEff::Start()
{
    const Handle hud = MatchScreen();
    if (!hud)
        return;
    playSound(Sound::BoardTurn);
    // The panel scene hid the stones, so the board is refreshed before the slides take hold of
    // their pictures.
    MatchBoard().UpdateImediate();
    const float seconds = m_fEndTime - m_fStartTime;
    // The whole batch turns by half while each stone slides in a straight line inside it; together
    // that makes a spiral.
    hud->m_pStoneBatch.rotation(180).run(rotateTo(seconds, 0));
    // Each of the four centre cells is paired with the corner nearest to it.
    SlideIn({4, 4}, {1, 1}, seconds);
    SlideIn({5, 5}, {8, 8}, seconds);
    SlideIn({4, 5}, {1, 8}, seconds);
    SlideIn({5, 4}, {8, 1}, seconds);
    hud->PlayBlackEff(1);
}

void BoardStartRotateEff::End()
{
    if (const Handle hud = MatchScreen()) {
        hud->ShakeBoard(10, 10);
        playSound(Sound::Slam);
    }
}
