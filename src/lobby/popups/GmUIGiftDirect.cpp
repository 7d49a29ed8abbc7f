/*
 * Plays the opening of a gift box as a chain of timed actions: the box shakes, grows and rises,
 * lights spread behind it, and a white flash covers the change to the reward and its OK button.
 * Box, kind and value come from the client model, which must hold the gift before the pop-up is
 * shown. `ShowUI` clears what an earlier run left, so one node can play the opening again.
 */
#include "lobby/popups/GmUIGiftDirect.h"

#include "app/Captions.h"
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "engine/action/Actions.h"
#include "framework/text/Format.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/GmWidgetUtil.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "match/screen/GmHudlayer.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr int kLightCount = 10;
constexpr float kOkOutline = 3;
constexpr const char* kItemNode = "_ItemNode";

/// The box and its lights start a little below the centre, and rise.
Vec2 risingStart(const Handle<Node>& node)
{
    constexpr Vec2 kDrop = {0, -55};
    return node.parent().center() + kDrop;
}

/// Without words for the item, the text stays as laid out.
void nameReward(const Handle<Label>& text, const GmClientModel& model)
{
    // Wording marked `comp` has the gift's value formatted into it; other wording is shown as it
    // is.
    const KeepStringData* wording = CommonDataList::m_pInst->GetKeepString(model.m_sGiftItem);
    if (wording)
        text.text(wording->comp ? formatText(wording->disc, model.m_nGiftValue, "") : wording->disc);
}

} // namespace

void GmUIGiftDirect::ShowOn(Node& screen, bool show)
{
    // A new pop-up needs no `ShowUI` from here, because its `init` already makes that call.
    const Handle<GmUIGiftDirect> pop = FindPop<GmUIGiftDirect>(&screen);
    if (!show)
        pop.remove();
    else if (pop)
        pop->ShowUI(true);
    else
        screen.addChild(create());
}

bool GmUIGiftDirect::init()
{
    TakeLayout(kTag, EJSON_UI::GiftOpening, "eJson_GetGiftPop");
    m_pOkButton = find<Button>(m_pRoot, "ok").pressedAction();
    find<Label>(m_pOkButton, "f_ok").text(Text::Ok).outline(kBlack, kOkOutline);
    for (const char* box : {"normal_box", "rare_box", "unique_box"})
        m_Boxes.push_back(find<ImageView>(m_pRoot, box));

    m_pLeader = find(m_pRoot, "leader");
    for (int index = 0; index < kLightCount; ++index)
        m_Lights.push_back(find<ImageView>(m_pLeader, format("s%d", index)));
    GmActoinUtil::RunActionGiftLightEffect(m_Lights);

    m_pFrontEff = find(m_pRoot, "front_eff");
    m_pBackEff01 = find(m_pRoot, "back_eff01");
    m_pBackEff02 = find(m_pRoot, "back_eff02");
    m_pWhiteEff = find(m_pRoot, "white_eff");
    m_pCongratulation = find<Label>(m_pRoot, "f_congratulation").text(Text::GiftCongratulations).shadow();
    m_pCenterPoint = find(m_pRoot, "center_point");
    m_pItemText = find<Label>(m_pCenterPoint, "f_item_name_number").shadow();
    // One turn takes 20 seconds. It is started just once, since `ShowUI` hides the parent but does
    // not stop this action.
    find(m_pCenterPoint, "reward_light").run(forever(rotateBy(20, 360)));

    ShowUI(true);
    return GmUITouchGroup::init();
}

void GmUIGiftDirect::ShowUI(bool show)
{
    m_pRoot.active(show);
    // The button stays off during the opening; `endGetPopEff` turns it on again.
    m_pOkButton.active(false).onTouch(nullptr);
    m_pCongratulation.visible(false);
    m_pCenterPoint.visible(false);
    m_pWhiteEff.stopActions().visible(false);
    // Stopping the boxes also drops the delayed calls of an opening that is still running. They
    // would otherwise reveal the reward in the middle of the new one.
    HideBoxAndLights();
    if (!show)
        return;

    // With three boxes the range is 0 to 2, in the order in which `init` stored them.
    const int last = static_cast<int>(m_Boxes.size()) - 1;
    ShakeBox(m_Boxes[CheckedRange("gift box", GmClientModel::m_pInst->m_nGiftExtra, 0, last, 0)]);
}

void GmUIGiftDirect::HideBoxAndLights()
{
    for (const auto& light : {m_pFrontEff, m_pBackEff01, m_pBackEff02, m_pLeader})
        light.stopActions().visible(false);
    for (const auto& box : m_Boxes)
        box.stopActions().visible(false);
}

void GmUIGiftDirect::ShakeBox(const Handle<ImageView>& box)
{
    playSound(Sound::GiftShake);
    box.rotation(0).scale(1.7f).position(risingStart(box)).visible(true);
    // The angles of a round add up to zero (5 - 10 + 10 - 5), so the box ends upright. A round
    // takes 0.49 seconds with its pause, and the second one stops swinging at 0.91, just as the
    // growing and rising begin at 0.9.
    box.run(repeat(
        2, sequence(rotateBy(0.07f, 5), rotateBy(0.14f, -10), rotateBy(0.14f, 10), rotateBy(0.07f, -5), delay(0.07f))));
    box.run(sequence(delay(0.9f), scaleTo(2, 2)));
    box.run(sequence(delay(0.9f), call([this] { startMoveGambleBox(); }), moveBy(1.5f, {0, 30})));
    // Runs beside the other actions: the lights start at 1.4 seconds and the reward comes at 1.9.
    // The rise would last until 2.4, so the box is hidden while still moving.
    box.run(sequence(delay(1.4f), call([this] { startGetPopEff(); }), delay(0.5f), call([this] { endGetPopEff(); })));
}

void GmUIGiftDirect::startMoveGambleBox()
{
    playSound(Sound::GiftRise);
}

void GmUIGiftDirect::startGetPopEff()
{
    // The lights get about a third of the way up, as `endGetPopEff` follows half a second later
    // and stops them.
    m_pLeader.visible(true).position(risingStart(m_pLeader)).run(moveBy(1.5f, {0, 70}));
    GmActoinUtil::SpreadLight(m_pFrontEff, 1.5f);
    GmActoinUtil::SpreadLight(m_pBackEff01, 1.5f);
    GmActoinUtil::SpreadLight(m_pBackEff02, 15);
}

void GmUIGiftDirect::endGetPopEff()
{
    playSound(Sound::GiftReveal);
    // Opacity is set anew because the fade of an earlier run leaves it at zero.
    m_pWhiteEff.opacity(kOpaque).visible(true).run(sequence(fadeOut(1), hide()));
    HideBoxAndLights();
    ShowReward();
    m_pOkButton.visible(true).tappable(true, this, &GmUIGiftDirect::touchGetGiftPop);
}

void GmUIGiftDirect::ShowReward()
{
    const GmClientModel& model = *GmClientModel::m_pInst;
    if (model.m_bGiftFromKeep)
        Lobby().with(&GmUIMainLayer::RefreshCountOf, model.m_nGiftKind);
    m_pCongratulation.visible(true);
    nameReward(m_pItemText, model);

    // The last frame of the sheet is both the upper bound for the kind and the picture to fall
    // back on.
    const int mysteryBox = Sheet::kRewards.count - 1;
    const int frame = CheckedRange("gift kind", model.m_nGiftKind, 0, mysteryBox, mysteryBox);
    // Without this, a second opening on the same node would stack its picture on the first.
    GmWidgetUtil::RemoveNamed(m_pCenterPoint, kItemNode);
    m_pCenterPoint.visible(true).add(Handle(Widget::create())
                                         .name(kItemNode)
                                         .position(m_pCenterPoint.center())
                                         .add(OxUIPictureBox::create(Sheet::kRewards, frame)));
}

void GmUIGiftDirect::touchGetGiftPop(Widget& /*sender*/)
{
    // The calls below can remove this pop-up from its screen, so the handle holds it until the
    // handler has finished.
    const Handle<GmUIGiftDirect> held = this;
    MatchScreen().with(&GmHudlayer::ShowRandomGiftDirect, false).with(&GmHudlayer::HideResultPop);
    Lobby().with(&GmUIMainLayer::ShowRandomGiftDirect, false);
}
