// The match that teaches a new player the rules: the manager talks, and a tap moves the script on.

#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/tables/Assisters.h"
#include "engine/action/Actions.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/GmWidgetUtil.h"
#include "match/screen/GmHudlayer.h"

namespace {

using Lesson = GmHudlayer::EtutoReverciCheckType;
using Seq = ECustomDelaySeq;

/// Rows of the speech table. A line that is not named here leads to the next.
enum Line {
    kWelcome = 16,
    kFlipOneTask = 20,
    kFlipOnePraise = 21,
    kTwoLinesTask = 23,
    kTwoLinesPraise = 24,
    kBestMoveTask = 26,
    kTryAgain = 27,
    kBestMovePraise = 28,
    kFarewell = 31,
};

// One lesson's answer: the cell that solves it, what the manager then says, and how the pointer
// shows it.
struct Solution {
    Lesson lesson;
    CellPos cell;
    Line praise;
    /// Where the pointer stands, from the cell's lower-left corner.
    Vec2 pointerOffset;
    int pointerDegrees;
};

constexpr Solution kSolutions[] = {
    {Lesson::FlipOne, {4, 3}, kFlipOnePraise, {0, 200}, 65},
    {Lesson::TwoLines, {5, 5}, kTwoLinesPraise, {150, 150}, 120},
    {Lesson::BestMove, {3, 4}, kBestMovePraise, {130, 180}, 120},
};
// ShowTutorialTitle takes a lesson's number as the index of its title, tu00 to tu02, so a new
// lesson needs both a row above and a title in the layout.
constexpr int kLessonCount = std::size(kSolutions);
constexpr int kWrongTriesBeforePointer = 2;

const Solution* SolutionOf(Lesson lesson)
{
    // None, or a lesson without a row, gives null, by which CheckTutorialMove knows that there is
    // nothing to check.
    const Solution* found = std::ranges::find(kSolutions, lesson, &Solution::lesson);
    return found != std::end(kSolutions) ? found : nullptr;
}

int16_t EquippedManager()
{
    const DBItemManager* manager = GmClientModel::m_pInst->FindCurrentItemManagerItem();
    // Without a manager, or with a negative kind, the tutorial is led by manager 0.
    return manager ? std::max<int16_t>(manager->m_sKind, 0) : int16_t{0};
}

ActionPtr BlinkForever()
{
    return forever(blink(2, 2));
}

} // namespace

void GmHudlayer::InitTutorial()
{
    ShowTutorialTitle(false, 0);
    m_pTutorialPointer = find(m_pIngameRoot, "tupoint").anchor({1, 0.7f});
    ShowPigTail(false);
}

void GmHudlayer::OntutorialStart()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    // A reference into the model, so it relies on ResetMatch leaving m_MyInfo as it is.
    const DBUserTable& me = model.m_MyInfo;
    model.ResetMatch();
    model.AddLocalPlayer(me.m_llUserId, me.m_strNick, CellValue::kDark, true).m_sManager = EquippedManager();
    model.AddLocalPlayer(kNoId, ManagerName(EquippedManager()), CellValue::kLight, false);

    OnGameStart(true);
    RefreshBoardStoneCount();
    ShowTutorialTitle(true, 0);
    SetCustonEventDelay(Seq::ManagerOpen);
    SetCustonEventDelay(Seq::ManagerSay, 0, kWelcome);
}

void GmHudlayer::AdvanceTutorial()
{
    // The line last spoken decides what a tap does. From 16 the taps lead on to 20, which sets the
    // first task; its praise, 21, leads over 22 to the task at 23, and 24 leads over 25 to the one
    // at 26. After the last praise, 28, the lines run on to 31, which ends the tutorial.
    switch (m_nTutorialSayIndex) {
    case kNoLine: return;
    case kFlipOneTask: return SetTask(Lesson::FlipOne);
    case kFlipOnePraise: return IntroduceLesson(Lesson::TwoLines);
    case kTwoLinesTask: return SetTask(Lesson::TwoLines);
    case kTwoLinesPraise: return IntroduceLesson(Lesson::BestMove);
    case kBestMoveTask: return SetTask(Lesson::BestMove);
    case kTryAgain:
        SetTask(Lesson::BestMove);
        // Two wrong moves bring the pointer here, since SetTutorialPanC gives none.
        if (m_nTutorialStep >= kWrongTriesBeforePointer)
            PointAtSolution(Lesson::BestMove);
        return;
    case kFarewell: return SetCustonEventDelay(Seq::EndTutorial, 0.1f);
    default: return SetCustonEventDelay(Seq::ManagerSay, 0, m_nTutorialSayIndex + 1);
    }
}

void GmHudlayer::IntroduceLesson(Lesson lesson)
{
    // Announces the lesson by its title alone: the position event carries None, and SetTask sends
    // the real lesson after the task line.
    SetCustonEventDelay(Seq::ManagerSay, 0, m_nTutorialSayIndex + 1);
    SetCustonEventDelay(Seq::PanType, 0, static_cast<int>(Lesson::None));
    SetCustonEventDelay(Seq::Title, 0, static_cast<int>(lesson), true);
}

void GmHudlayer::SetTask(Lesson lesson)
{
    for (const Seq seq : {Seq::ManagerClose, Seq::PanType, Seq::ReverciCheck, Seq::Title})
        SetCustonEventDelay(seq, 0, static_cast<int>(lesson));
}

void GmHudlayer::CheckTutorialMove(int row, int col)
{
    const Solution* solution = SolutionOf(m_nTutorialCheck);
    if (!solution)
        return;
    const bool solved = solution->cell == CellPos{row, col};
    if (solved)
        ShowPigTail(false);
    else if (solution->lesson == Lesson::BestMove)
        ++m_nTutorialStep;
    else
        return;
    SetCustonEventDelay(Seq::ManagerSay, 0, solved ? solution->praise : kTryAgain);
    SetCustonEventDelay(Seq::ManagerOpen);
}

// The positions

void GmHudlayer::SetGuestPanInit()
{
    MatchBoard().RefreshWithGuestPan();
}

void GmHudlayer::SetTutorialPanInit()
{
    MatchBoard().RefreshWithTutorialPanInit();
}

void GmHudlayer::SetTutorialPanA()
{
    MatchBoard().RefreshWithTutorialPanA();
    PointAtSolution(Lesson::FlipOne);
}

void GmHudlayer::SetTutorialPanB()
{
    MatchBoard().RefreshWithTutorialPanB();
    PointAtSolution(Lesson::TwoLines);
}

void GmHudlayer::SetTutorialPanC()
{
    MatchBoard().RefreshWithTutorialPanC();
}

// The pointer, the titles and the manager

void GmHudlayer::PointAtSolution(Lesson lesson)
{
    // The lesson must have a row in kSolutions; Lesson::None has no cell to point at.
    const Solution& solution = *SolutionOf(lesson);
    const Stone* stone = MatchBoard().GetStone(solution.cell.row, solution.cell.col);
    if (!stone || !stone->m_pPictureBox)
        return;
    ShowPigTail(true);
    SetPigTailRotation(solution.pointerDegrees);
    SetPigTailPosition(stone->m_pPictureBox->toWorld({}) + solution.pointerOffset);
}

void GmHudlayer::ShowPigTail(bool show)
{
    // A blink switches the visibility itself, so it is stopped before the pointer's state is set.
    m_pTutorialPointer.stopActions().visible(show);
    if (show)
        m_pTutorialPointer.run(BlinkForever());
}

void GmHudlayer::ShowTutorialTitle(bool show, int lesson)
{
    find(m_pIngameRoot, "f_tual").visible(show);
    for (int each = 0; each < kLessonCount; ++each)
        ShowLanguageChild(find(m_pIngameRoot, format("tu%02d", each)).visible(show && each == lesson));
}

void GmHudlayer::PlayTutorialManager()
{
    GmWidgetUtil::ShowOnlyChild(m_pMyManager, EquippedManager());
    // An interrupted slide may have left the node elsewhere, so it is put back before it slides
    // in.
    m_pMyCharNode.stopActions().position(m_vMyCharPos).visible(true);
    find(m_pMyCharNode, "ch_base").visible(true);
    GmActoinUtil::SetAppearToCurrent(kMyWing, kManagerSlideSeconds, m_pMyCharNode);
    find(m_pMyCharNode, "tuto").stopActions().visible(true).run(BlinkForever());
    // The manager stands in front of this button, and a tap on the manager must move the script on.
    ShowEmoticonBox(false);
    m_pEmoticonButton.touchable(false);
}

void GmHudlayer::StoptutorialManager()
{
    // Makes AdvanceTutorial ignore taps until the manager speaks again.
    m_nTutorialSayIndex = kNoLine;
    GmActoinUtil::SetDispearToCurrent(kMyWing, kManagerSlideSeconds, m_pMyCharNode);
    m_pEmoticonButton.touchable(true);
}

void GmHudlayer::ChangetutorialManagerSay(int line)
{
    if (std::ranges::count(kSolutions, line, &Solution::praise))
        playSound(Sound::TutorialPraise);
    std::string text;
    // If the table has no text for this manager and line, the index stays, and a tap goes on from
    // the line spoken before.
    if (!Assisters::m_pInst->GetSayTableWhoWhen(EquippedManager(), line, text))
        return;
    m_nTutorialSayIndex = line;
    m_pMyManager.visible(true);
    FillBubble(m_pMyCharNode, EquippedManager(), text);
}
