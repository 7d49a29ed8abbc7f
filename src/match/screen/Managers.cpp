// The managers' comments on a match.

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/tables/Assisters.h"
#include "app/tables/CommonDataList.h"
#include "engine/core/Random.h"
#include "framework/ui/CustomActions.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/OxLuaUIManager.h"
#include "match/effects/Cues.h"
#include "match/screen/GmHudlayer.h"

#include <optional>

// One row of a comment table: at `moment`, the manager of one side says a line, with a sound if
// there is one. `Mine` and `Theirs` are seen from the player at this screen.
struct ManagerComment {
    enum class Speaker { Mine, Theirs };

    EWhenBoard moment;
    std::optional<Sound> sound;
    Speaker speaker;
    /// The row of the speech table.
    int line;
};

namespace {

using enum EWhenBoard;
using enum ManagerComment::Speaker;

/// A moment with two rows is left to the toss of a coin: tails, heads.
constexpr ManagerComment kBetweenPlayers[] = {
    {EnemyCorner, Sound::ManagerCutIn, Theirs, 0},
    {MyCorner, Sound::ManagerCutIn, Mine, 0},
    {EnemyLineFull, Sound::ManagerPleased, Theirs, 9},
    {EnemyLineFull, Sound::ManagerWorried, Mine, 10},
    {MyLineFull, Sound::ManagerWorried, Theirs, 8},
    {MyLineFull, Sound::ManagerPleased, Mine, 2},
    {Lose, Sound::ManagerWorried, Mine, 7},
    {Win, Sound::ManagerPleased, Mine, 6},
    {Trouble, Sound::ManagerWorried, Mine, 5},
    {Start, Sound::ManagerPleased, Mine, 4},
    {NoMove, Sound::ManagerWorried, Mine, 11},
    {Draw, {}, Mine, 12},
    {Joke, {}, Mine, 1},
};

// In single play the opponent's manager does the talking, except when the player takes a corner.
// EnemyLineFull and NoMove have no row here, so nobody speaks at them.
constexpr ManagerComment kAgainstAManager[] = {
    {EnemyCorner, Sound::ManagerCutIn, Theirs, 0},
    {MyCorner, Sound::ManagerCutIn, Mine, 0},
    {MyLineFull, Sound::ManagerWorried, Theirs, 34},
    {Lose, Sound::ManagerWorried, Theirs, 38},
    {Win, Sound::ManagerPleased, Theirs, 37},
    {Trouble, Sound::ManagerWorried, Theirs, 32},
    {Start, Sound::ManagerPleased, Theirs, 32},
    {Draw, {}, Theirs, 12},
    {AfterEnemyCorner, Sound::ManagerCutIn, Theirs, 36},
    {AfterMyCorner, Sound::ManagerCutIn, Theirs, 35},
    {Joke, Sound::ManagerPleased, Theirs, 33},
};

// Marks the figure on its stage, so that a later match finds it instead of adding a second one.
constexpr int kFigureTag = 88;
constexpr int kFigureZOrder = 10;
constexpr int kMostJokes = 2;
// A joke waits this long, and up to its spread more.
constexpr int kJokePauseSeconds = 10;
// Added to the pause, this puts the first joke's time between 10 and 59 seconds; the spread below
// puts later ones 10 to 19 seconds after the time before.
constexpr int kFirstJokeSpread = 50;
constexpr int kNextJokeSpread = 10;

/// Null when nobody has anything to say.
const ManagerComment* Choose(std::span<const ManagerComment> table, EWhenBoard moment)
{
    const auto rows = static_cast<int>(std::ranges::count(table, moment, &ManagerComment::moment));
    if (rows == 0)
        return nullptr;
    return &*std::ranges::find(table, moment, &ManagerComment::moment) + (rows > 1 ? Random::below(rows) : 0);
}

/// The layout keeps its figures from one match to the next.
Handle<Node> FigureOn(const Handle<Widget>& stage, const char* form)
{
    if (!findByTag(stage, kFigureTag))
        stage.add(Handle(OxLuaUIManager::m_pInst->GetFormSprite(form)).position({}).tag(kFigureTag), kFigureZOrder);
    return findByTag(stage, kFigureTag);
}

void OpenBand(const Handle<Widget>& band)
{
    // The band starts as a flat line and the bars as thin strips, and both grow to full size.
    constexpr float kShut = 0.001f;
    GmWidgetUtil::RecursiveOpacity(band.stopActions().scale(1, kShut), 0);
    // The fade and the scaling below run side by side with the same timing: 0.5 seconds to open,
    // 1.8 to hold and 0.2 to close. Changing one without the other would let the band vanish
    // before or after it has finished stretching.
    band.run(
        sequence(ActionRecurciveFadeTo::create(0.5f, kOpaque), delay(1.8f), ActionRecurciveFadeTo::create(0.2f, 0)));
    band.run(sequence(scaleTo(0.5f, 1), delay(1.8f), scaleTo(0.2f, 1, 1.7f)));
    for (const char* bar : {"a_side_bar", "b_side_bar"})
        find(band, bar).stopActions().scale(kShut, 1).run(together(scaleTo(0.5f, 1), fadeIn(0.5f)));
}

void SweepAcross(const Handle<Widget>& streaks)
{
    const float y = streaks.position().y;
    // Only x is reset, so the streaks keep the height that the layout gives them and every sweep
    // starts from the same side.
    streaks.stopActions().position({-401, y}).run(sequence(delay(0.4f), moveTo(2, {1600, y})));
}

} // namespace

std::string GmHudlayer::ManagerName(int kind)
{
    const ManagerInfoJData* manager = CommonDataList::m_pInst->GetManagerInfoJsonData(kind);
    return manager ? manager->name : kBlank;
}

void GmHudlayer::InitManagers()
{
    m_pMyCharNode = find(m_pIngameRoot, "ch").visible(false);
    m_pEnemyCharNode = find(m_pIngameRoot, "ch_e").visible(false);
    m_pCenterCharNode = find(m_pIngameRoot, "ch_m").visible(false);
    m_pSpeech = find(m_pCenterCharNode, "m_point");
    find(m_pMyCharNode, "tuto").stopActions().visible(false);

    // These places are where RestManagers returns the stages. The layout outlives the screen, so
    // they must be read while everything is at rest; onExit sees to that for the next match.
    m_vMyCharPos = m_pMyCharNode.position();
    m_vEnemyCharPos = m_pEnemyCharNode.position();
    m_vCenterCharPos = m_pCenterCharNode.position();
    m_vSpeechPos = m_pSpeech.position();

    m_pMyManager = FigureOn(m_pMyCharNode, "MyManagerNormal");
    m_pEnemyManager = FigureOn(m_pEnemyCharNode, "EnemyManagerNormal");
    // The centre's figure hangs on the moving part, not on the stage, and so crosses the screen
    // with it.
    m_pCenterManager = FigureOn(m_pSpeech, "CenterManager");
    m_nJokeAtSecond = kJokePauseSeconds + Random::below(kFirstJokeSpread);
}

void GmHudlayer::RestManagers()
{
    // The actions stop before the position is set; a slide still under way would pull the stage
    // off its place again.
    m_pMyCharNode.stopActions().position(m_vMyCharPos).visible(false);
    m_pEnemyCharNode.stopActions().position(m_vEnemyCharPos).visible(false);
    m_pCenterCharNode.stopActions().position(m_vCenterCharPos).visible(false);
    m_pSpeech.stopActions().position(m_vSpeechPos);
}

void GmHudlayer::PlayManager(EWhenBoard moment)
{
    // A guest's match against the computer is of this kind too.
    if (MatchBoard().m_cMatchKind == Board::kSinglePlay)
        PlaySinglePlayManager(moment);
    else
        ShowComment(Choose(kBetweenPlayers, moment));
}

void GmHudlayer::PlaySinglePlayManager(EWhenBoard moment)
{
    ShowComment(Choose(kAgainstAManager, moment));
}

void GmHudlayer::ShowComment(const ManagerComment* comment)
{
    Board& board = MatchBoard();
    // Choose returns null for a moment without a row, and both players are needed because either
    // may be the speaker.
    if (!comment || !board.GetMe() || !board.GetEnemy())
        return;
    if (comment->sound)
        playSound(*comment->sound);

    const bool mine = comment->speaker == Mine;
    const int kind = (mine ? board.GetMe() : board.GetEnemy())->m_sManager;
    std::string text = kBlank;
    Assisters::m_pInst->GetSayTableWhoWhen(kind, comment->line, text);

    // Only one comment is on show at a time: a new one cuts off whatever is still sliding.
    RestManagers();
    // Just the two corner moments cross the centre. The rows for after a corner share their sound
    // but slide in from the side like the rest.
    const bool cutIn = comment->moment == EnemyCorner || comment->moment == MyCorner;
    const Handle<Widget>& stage = cutIn ? m_pCenterCharNode : mine ? m_pMyCharNode : m_pEnemyCharNode;
    // Each figure holds all the managers, and the speaker's kind picks the one to show.
    GmWidgetUtil::ShowOnlyChild(cutIn ? m_pCenterManager : mine ? m_pMyManager : m_pEnemyManager, kind);
    if (cutIn)
        PlayCutIn();
    else
        GmActoinUtil::SetAppearDisAppearToCurrent(mine ? kMyWing : -kMyWing, kManagerSlideSeconds, stage);
    find(stage.visible(true), "ch_base").visible(true);
    FillBubble(stage, kind, text);
}

void GmHudlayer::PlayCutIn()
{
    constexpr float kPeriod = 3;
    GmWidgetUtil::RecursiveOpacity(m_pSpeech, kOpaque);
    // The moves are relative, so the start must be exact: 720 to the right of its place, then back
    // to it, and finally 1440 to the left. With the waits this takes 2.3 seconds, and as it ends
    // hidden, it has to be made visible again each time.
    m_pSpeech.visible(true)
        .position(m_vSpeechPos + kMyWing)
        .run(sequence(delay(0.4f), elasticOut(kPeriod, moveBy(0.5f, -kMyWing)), delay(1.2f),
                      elasticIn(kPeriod, moveBy(0.2f, kMyWing * -2)), hide()));
    OpenBand(find(m_pCenterCharNode, "s_p"));
    SweepAcross(find(m_pCenterCharNode, "slide"));
}

void GmHudlayer::FillBubble(const Node* stage, int manager, const std::string& text)
{
    // All three stages pass through here, so each needs labels with these two names.
    find<Label>(stage, "bubbletext").text(text);
    find<Label>(stage, "ch_name").text(ManagerName(manager));
}

void GmHudlayer::PlayJoke()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    // Jokes are kept out of the scripted, single-player and recorded matches.
    if (model.m_bTutorial || model.m_bGuest || model.m_bReplay)
        return;
    if (m_nMatchSecond <= m_nJokeAtSecond || m_nJokeCount >= kMostJokes)
        return;
    ++m_nJokeCount;
    // The joke waits until the last queued stone has turned, so that it does not talk over a move.
    const float lastFlip = MatchBoard().GetReserveEndTimeByType(BoardReserve::EType::StoneChanger);
    MatchBoard().Reserve<BoardManagerShowHide>(lastFlip, lastFlip + BoardManagerShowHide::kSeconds, Joke);
    // The pause is added to the time that was due, not to the present second: a joke due at 30 but
    // told at 33 makes the next one due between 40 and 49.
    m_nJokeAtSecond += kJokePauseSeconds + Random::below(kNextJokeSpread);
}
