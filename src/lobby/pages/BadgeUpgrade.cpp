/*
 * Plays the scene in which a badge upgrade is revealed. ShowBadgeUpgrade clears the previous
 * scene, sets the stone flipping and schedules the lights and then the outcome, which
 * endBadgeGetPopEff reads from the client model. That method also notes the time in
 * m_badgeUpShownAt, and UpdateBadgeUpgrade uses it to close the panel and let the tutorial go on.
 */
#include "app/Captions.h"
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "engine/action/Actions.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/board/Stone.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr const char* kStoneHolder = "__StoneClone";
constexpr int kSparkleCount = 10;
constexpr float kStoneFps = 60;
/// The result is revealed after this many flips' time.
constexpr float kFlipsOfSuspense = 4;
constexpr float kSecondsBeforeLights = 1;
constexpr float kSecondsOfOutcome = 2;
constexpr Vec2 kLeaderStart = {90, 35};
constexpr Vec2 kLeaderRise = {0, 70};

/// The stone of the badge that I wear, flipping over and over.
OxUIPictureBox* makeFlippingStone()
{
    const DBItemBadge* worn = GmClientModel::m_pInst->FindCurrentItemBadgeItem();
    const int kind = worn ? CheckedRange("badge kind", worn->m_sKind, 0, kStoneKindCount - 1, 0) : 0;
    std::vector<int> flip;
    Stone::GetPictureBoxFrames(flip, kind, kind);

    OxUIPictureBox* stone = OxUIPictureBox::create(Sheet::kStones);
    stone->SetAnimationRange(std::move(flip));
    stone->SetActiveFrame(0);
    stone->SetAnimation(true);
    stone->m_fFps = kStoneFps;
    return stone;
}

ActionPtr shake()
{
    // The turns of 5, -10, 10 and -5 degrees add up to 0, so each round ends at the angle where it
    // began. A round lasts 0.7 seconds, and all three 2.1.
    return repeat(
        3, sequence(rotateBy(0.1f, 5), rotateBy(0.2f, -10), rotateBy(0.2f, 10), rotateBy(0.1f, -5), delay(0.1f)));
}

} // namespace

void GmUIMainLayer::InitBadgeUpgradeGet()
{
    m_badgeUpLayout = AttachLayout(*this, EJSON_UI::BadgeUpgrade, "eJson_BadgeUpgradeGet");

    m_badgeUpLeader = find(m_badgeUpLayout, "leader");
    // The sparkles are children of "leader", so they rise and vanish with it.
    for (int index = 0; index < kSparkleCount; ++index)
        m_badgeUpEffects.push_back(find<ImageView>(m_badgeUpLeader, format("s%d", index)));
    GmActoinUtil::RunActionGiftLightEffect(m_badgeUpEffects);

    m_badgeUpBackEff1 = find(m_badgeUpLayout, "back_eff01");
    m_badgeUpBackEff2 = find(m_badgeUpLayout, "back_eff02");
    m_badgeUpFrontEff = find(m_badgeUpLayout, "front_eff");
    m_badgeUpWhiteEff = find(m_badgeUpLayout, "white_eff");
    m_badgeUpSuccess = find<Label>(m_badgeUpLayout, "back_panel/f_success").text(Text::BadgeUpgradeSuccess);
    m_badgeUpFail = find<Label>(m_badgeUpLayout, "back_panel/f_fail").text(Text::BadgeUpgradeFailure);
    // Goes through the normal reset, so the panel starts hidden with its texts and lights off.
    ShowBadgeUpgrade(false);
}

void GmUIMainLayer::ShowBadgeUpgrade(bool show)
{
    // Without a place for the stone there is no outcome to show, and a panel left up would never close.
    const Handle point = find(m_badgeUpLayout, "badge_point").stopActions().rotation(0);
    // The stone sits in a holder with a fixed name so that it can be found and removed here;
    // otherwise a second showing would add another stone on top.
    GmWidgetUtil::RemoveNamed(point, kStoneHolder);
    // With an old time left in place, UpdateBadgeUpgrade could close the new scene before its
    // outcome appears.
    m_badgeUpShownAt.reset();
    m_badgeUpStone = nullptr;
    m_badgeUpLayout.active(show && point).opacity(kOpaque);
    m_badgeUpFail.visible(false);
    m_badgeUpSuccess.visible(false);
    m_badgeUpWhiteEff.stopActions().visible(false);
    HideBadgeUpLights();

    if (show && !point)
        ResumeTutorialAfterUpgrade(); // There is no outcome to wait for.
    if (!show || !point)
        return;

    m_badgeUpStone = makeFlippingStone();
    point.add(Handle(Widget::create()).name(kStoneHolder).add(m_badgeUpStone));
    playSound(Sound::BadgeUpgrade);
    // If the stone's play time is 0.5 seconds, the suspense is 2: the lights start after 1 second
    // and the outcome follows after the remaining 1.
    const float suspense = m_badgeUpStone->GetPlayTime() * kFlipsOfSuspense;
    // Both callbacks run as actions of `point`, so the stopActions at the top of this method also
    // cancels an outcome that is still to come.
    point.run(shake()).run(sequence(delay(kSecondsBeforeLights), call([this] { startBadgeGetPopEff(); }),
                                    delay(suspense - kSecondsBeforeLights), call([this] { endBadgeGetPopEff(); })));
}

void GmUIMainLayer::StopActionBULightEffect()
{
    for (const Handle<ImageView>& sparkle : m_badgeUpEffects)
        sparkle.stopActions();
}

void GmUIMainLayer::startMoveUpgradeBadgeBox()
{
    playSound(Sound::GiftRise);
}

void GmUIMainLayer::startBadgeGetPopEff()
{
    // The rise is relative, so the leader is first put back at its start; otherwise it would begin
    // each showing 70 higher.
    m_badgeUpLeader.stopActions().position(kLeaderStart).visible(true).run(moveBy(1.5f, kLeaderRise));
    GmActoinUtil::SpreadLight(m_badgeUpFrontEff, 1.5f);
    GmActoinUtil::SpreadLight(m_badgeUpBackEff1, 1.5f);
    GmActoinUtil::SpreadLight(m_badgeUpBackEff2, 15);
}

void GmUIMainLayer::endBadgeGetPopEff()
{
    GmClientModel& model = *GmClientModel::m_pInst;
    m_badgeUpShownAt = m_elapsed;
    // Should the upgraded badge not be found, the page redraws the kind that is already selected.
    RefreshBadgeBuyPopByItemBadge(model.FindBadgeItemBadgeByID(model.m_llUpgradeBadgeId));
    RefreshCoinCount();

    // The flipping has no end of its own here, so it is stopped and the stone set to its first
    // frame before it pops.
    m_badgeUpStone.with(&OxUIPictureBox::SetAnimation, false).with(&OxUIPictureBox::SetActiveFrame, 0u);
    m_badgeUpStone.scale(1).run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
    m_badgeUpFail.visible(!model.m_bBadgeUpgradeOk);
    m_badgeUpSuccess.visible(model.m_bBadgeUpgradeOk);
    m_badgeUpWhiteEff.opacity(kOpaque).visible(true).run(fadeOut(1));
    HideBadgeUpLights();
}

void GmUIMainLayer::HideBadgeUpLights()
{
    for (const Handle<Widget>& light : {m_badgeUpFrontEff, m_badgeUpBackEff1, m_badgeUpBackEff2, m_badgeUpLeader})
        light.stopActions().visible(false);
}

void GmUIMainLayer::UpdateBadgeUpgrade()
{
    // An outcome shown at 10.0 stays until the first call after 12.0. Closing clears the time, so
    // the tutorial is resumed once per outcome.
    if (!m_badgeUpShownAt || m_elapsed <= *m_badgeUpShownAt + kSecondsOfOutcome)
        return;
    ShowBadgeUpgrade(false);
    ResumeTutorialAfterUpgrade();
}
