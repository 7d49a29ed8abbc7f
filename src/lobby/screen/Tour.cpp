/*
 * Leads a player through numbered panels laid over the lobby, with m_tutorialStep as the state
 * that the methods share. ShowTutorial sets the step and shows its panel. Plain steps go on at a
 * touch, swipe steps pass touches to the page view and go on when AdvanceTutorialByPage finds the
 * wanted page, and the upgrade step goes on through ResumeTutorialAfterUpgrade. The last swipe
 * leads to FinishTutorial, which hides the overlay, resets the step and reports completion if the
 * profile lacks the flag.
 */
#include "app/Captions.h"
#include "engine/action/Actions.h"
#include "framework/text/Format.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

using Step = GmUIMainLayer::TourStep;

constexpr float kEnterGuardSeconds = 0.7f;

constexpr Vec2 kHandStroke = {-200, 0};
constexpr Vec2 kHandStart = {168, -43};
/// The panel of that step mirrors the hand.
constexpr Vec2 kHandStartToMyInfo = {177, 32};

bool isSwipe(Step step)
{
    return step == Step::SwipeToBadges || step == Step::SwipeToMyInfo || step == Step::SwipeToRankings;
}

Step after(Step step)
{
    // Relies on the steps having consecutive values. It does not stop at the last one, which is
    // what ends the loops over all panels.
    return static_cast<Step>(static_cast<int>(step) + 1);
}

Handle<Widget> panelOf(const Node* layout, Step step)
{
    // Panels are named by the step's number, so renumbering the steps would also break the paths
    // in SetTutorialPage.
    return find(layout, std::to_string(static_cast<int>(step)));
}

/// A panel's texts are named "01" up to this count.
int shadowedTextsOf(Step step)
{
    // Welcome takes entry 0, and each later step up to SwipeToRankings needs its own entry, in the
    // order of the enum.
    constexpr int kTextsOfPanel[] = {9, 9, 5, 4, 4, 4, 5, 5, 5, 5};
    return kTextsOfPanel[static_cast<int>(step) - static_cast<int>(Step::Welcome)];
}

void moveHand(const Handle<Widget>& hand, Vec2 start)
{
    // A round takes 1.8 seconds: from x = 168 the hand slides to -32, rests, and jumps back.
    // Placing it at the start each time keeps the relative move from adding up, and stopping the
    // old actions keeps two loops from moving it at once.
    hand.stopActions().position(start).run(forever(delay(0.3f), moveBy(1, kHandStroke), delay(0.5f), place(start)));
}

} // namespace

/// Lets the player turn the pages through the overlay, in the steps that ask for it.
class TutoTouchGroupHandler final : public GmTouchGroupTouchHander {
public:
    explicit TutoTouchGroupHandler(GmUIMainLayer& lobby) : m_lobby(lobby) {}

    bool TouchBegan(const Touch& touch) override
    {
        Pages().with(&UIExPageView::handlePressLogic, touch);
        // Claimed in every step, even when no page view receives the touch, so that it does not
        // reach the lobby below.
        return true;
    }
    void TouchMoved(const Touch& touch) override { Pages().with(&UIExPageView::handleMoveLogic, touch); }
    void TouchEnded(const Touch& touch) override { Pages().with(&UIExPageView::handleReleaseLogic, touch); }

private:
    // Asked anew for each touch event, since the step may change between them.
    Handle<UIExPageView> Pages() const { return isSwipe(m_lobby.m_tutorialStep) ? m_lobby.m_pageView : nullptr; }

    GmUIMainLayer& m_lobby;
};

/// Without its layout, the tour only records its step: an overlay with nothing on it would swallow every touch.
void GmUIMainLayer::InitTutorial()
{
    // Leaves m_tutorialTouchGroup null, which is how ShowTutorial knows that there is nothing to
    // show.
    if (!UIJsonManager::m_pInst->GetLayoutByType(EJSON_UI::Tour))
        return;
    addChild(m_tutorialTouchGroup = GmUITutoTouchGroup::create());
    m_tutorialTouchGroup.name("m_pkTutoTouchGr");
    // The group owns the handler, and the handler refers back to this layer, which is the group's
    // parent.
    m_tutorialTouchGroup->SetTouchHandler(std::make_unique<TutoTouchGroupHandler>(*this));
    m_tutorialLayout = AttachLayout(*m_tutorialTouchGroup, EJSON_UI::Tour, "eJson_Tutorial").visible(false);
    SetTutorialPage();
}

void GmUIMainLayer::SetTutorialPage()
{
    for (Step step = Step::Welcome; step <= Step::SwipeToRankings; step = after(step)) {
        const Handle panel = panelOf(m_tutorialLayout, step);
        // The two-digit format matches the node names, "01" to "09" for a count of 9. A number
        // without a node is passed over.
        for (int text = 1; text <= shadowedTextsOf(step); ++text)
            findIfPresent<Label>(panel, format("%02d", text)).shadow();
    }
    // Kept because touchTutorial accepts the upgrade touch on this panel alone.
    m_tutorialPanel = panelOf(m_tutorialLayout, Step::Upgrade);
    SetCaptions(m_tutorialLayout,
                {
                    {"1/03", Text::TourWelcome1}, {"1/05", Text::TourWelcome2},   {"1/02", Text::TourWelcome3},
                    {"1/01", Text::TourWelcome4}, {"2/03", Text::TourRanking1},   {"2/05", Text::TourRanking2},
                    {"2/04", Text::TourRanking3}, {"2/07", Text::TourRanking4},   {"2/01", Text::TourRanking5},
                    {"2/02", Text::TourRanking6}, {"3/01", Text::TourSwipe},      {"3/03", Text::TourSwipeLeft},
                    {"4/02", Text::TourBadges1},  {"4/01", Text::TourBadges2},    {"5/01", Text::TourUpgrade1},
                    {"5/02", Text::TourUpgrade2}, {"6/01", Text::TourUpgraded1},  {"6/02", Text::TourUpgraded2},
                    {"7/01", Text::TourSwipe},    {"7/03", Text::TourSwipeRight}, {"8/02", Text::TourMyInfo1},
                    {"8/01", Text::TourMyInfo2},  {"9/03", Text::TourManager1},   {"9/01", Text::TourManager2},
                    {"10/01", Text::TourSwipe},   {"10/03", Text::TourSwipeLeft},
                });
}

void GmUIMainLayer::ShowTutorial(bool show, TourStep step)
{
    if (!show)
        return HideTutorial();
    const DBItemBadge* badge = GmClientModel::m_pInst->FindCurrentItemBadgeItem();
    // The upgrade step needs a current badge at level 0. Without a badge, or with one at level 1,
    // the tour goes straight to Upgraded. The step is stored before the layout is looked for, so
    // it counts even when nothing can be drawn.
    m_tutorialStep = step == Step::Upgrade && (!badge || badge->m_sLevel > 0) ? Step::Upgraded : step;
    if (!m_tutorialTouchGroup)
        InitTutorial();
    if (!m_tutorialTouchGroup)
        return;

    for (Step each = Step::Welcome; each <= Step::SwipeToRankings; each = after(each))
        panelOf(m_tutorialLayout, each).visible(each == m_tutorialStep);
    if (isSwipe(m_tutorialStep)) {
        moveHand(find(panelOf(m_tutorialLayout, m_tutorialStep), "02"),
                 m_tutorialStep == Step::SwipeToMyInfo ? kHandStartToMyInfo : kHandStart);
    }
    // Fades in only from hidden; going from one step to the next would otherwise make the overlay
    // blink.
    if (!m_tutorialLayout.isVisible())
        m_tutorialLayout.opacity(0).run(sequence(delay(0.2f), fadeIn(0.2f)));
    m_tutorialLayout.active(true).swallowsTouches(false).onTouch(std::bind_front(&GmUIMainLayer::touchTutorial, this));
}

void GmUIMainLayer::HideTutorial()
{
    // Hiding comes after the fade, as an invisible layout would show no fade.
    m_tutorialLayout.tappable(false, nullptr).opacity(kOpaque).run(sequence(fadeOut(0.2f), hide()));
    m_tutorialTouchGroup.with(&GmUITutoTouchGroup::SetEnableTouch, false);
}

void GmUIMainLayer::ShowTutorialOnlyVislbie(bool visible)
{
    m_tutorialLayout.visible(visible);
}

void GmUIMainLayer::touchTutorial(Widget& sender, TouchPhase phase)
{
    // Early touches are dropped until UpdateEnterGuard lifts the guard, and swipe steps wait for a
    // page rather than a touch.
    if (m_enterGuard || isSwipe(m_tutorialStep))
        return;
    // Most steps go on as soon as the finger lands. The upgrade waits for the release, and only if
    // it falls on the panel, so sliding off cancels it.
    if (m_tutorialStep != Step::Upgrade) {
        if (phase == TouchPhase::Began)
            ShowTutorial(true, after(m_tutorialStep));
    } else if (phase == TouchPhase::Ended && m_tutorialPanel && m_tutorialPanel->hitTest(sender.touch().location)) {
        UpgradeBadgeForTutorial();
    }
}

void GmUIMainLayer::UpdateEnterGuard()
{
    if (m_elapsed > kEnterGuardSeconds)
        m_enterGuard = false;
}

/// The overlay makes way for the result, but goes on swallowing touches; so every outcome must bring it back.
void GmUIMainLayer::UpgradeBadgeForTutorial()
{
    const DBItemBadge* badge = GmClientModel::m_pInst->FindCurrentItemBadgeItem();
    // Sending is not enough: the session must also be waiting for the reply, because that reply is
    // what brings the hidden overlay back. The badge test comes first, as its id is read next.
    const bool sent = badge && SendWhenConnected(&GmClientSelect::ReqUpgradeBadge, badge->m_llId) &&
                      ConnectedGameSession() && ConnectedGameSession()->IsAwaiting(Request::UpgradeBadge);
    if (sent)
        ShowTutorialOnlyVislbie(false);
    else
        ResumeTutorialAfterUpgrade();
}

void GmUIMainLayer::ResumeTutorialAfterUpgrade()
{
    // The step test makes a second or late call do nothing once the tour has moved on.
    if (m_tutorialStep == Step::Upgrade)
        ShowTutorial(true, Step::Upgraded);
}

void GmUIMainLayer::AdvanceTutorialByPage()
{
    // Each swipe step accepts one page; landing on another leaves the hand and the step in place.
    if ((m_tutorialStep == Step::SwipeToBadges && m_curPage == Page::Badges) ||
        (m_tutorialStep == Step::SwipeToMyInfo && m_curPage == Page::MyInfo))
        ShowTutorial(true, after(m_tutorialStep));
    else if (m_tutorialStep == Step::SwipeToRankings && m_curPage == Page::Rankings)
        FinishTutorial();
}

void GmUIMainLayer::FinishTutorial()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    SetTutorialAwardPop();
    ShowTutorial(false, Step::None);
    // Hiding returns before ShowTutorial stores a step, so it has to be reset here.
    m_tutorialStep = Step::None;
    model.m_bTutorial = false;
    // A player who already has the flag can go through the tour again without a second report.
    if (!model.m_MyInfo.HasFlag(ProfileFlag::kTutorialDone))
        SendWhenConnected(&GmClientSelect::ReqTutorialComplete, uint8_t{0});
}
