/*
 * Runs the pop-up in which a new player types a nickname and picks a manager. Opening it attaches
 * the layout, notes where the pop-up stands, and wires the OK button, the name field and the check
 * boxes. A tap on a box changes m_selectedManager, and the boxes, picture and name are then
 * redrawn from that one value. OK sends the nickname alone to be checked; the manager goes out
 * with it in a second request once the name is found free, so the choice has to last until then.
 */
#include "app/Captions.h"
#include "app/Sounds.h"
#include "app/TextEntry.h"
#include "app/screens/GmUIGameLoadingLayer.h"
#include "app/services/LocalConfigData.h"
#include "app/tables/CommonDataList.h"
#include "framework/text/Format.h"
#include "framework/ui/GmWidgetUtil.h"
#include "framework/ui/OxLuaUIManager.h"
#include "framework/ui/UIJsonManager.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/Values.h"

namespace {

constexpr int kManagerFormTag = 1000;
constexpr Size kFieldSize = {360, 72};
/// A pop-up that stands below the first height moves up to the second, clear of a phone's keyboard.
constexpr float kLowestClearY = 600;
constexpr float kRaisedY = 680;

// Positions count from 0 but the layout's names from 1, in two digits: position 0 is
// "manager_selection01".
Handle<CheckBox> managerCheckBox(const Node* root, int position)
{
    return find<CheckBox>(root, format("manager_selection%02d", position + 1));
}

} // namespace

void GmUIGameLoadingLayer::ShowNickCharSelectPopup(bool show)
{
    // Closing first means that a second call to show starts afresh instead of attaching another
    // layout over the old one.
    CloseNickPopup();
    if (show)
        OpenNickPopup();
}

void GmUIGameLoadingLayer::OpenNickPopup()
{
    LocalConfigData::m_pInst->setOption();
    SetLoadingStr(kBlank);
    m_nickRoot = AttachLayout(*m_uiHolder, EJSON_UI::FirstNickname, "eJson_NickName").active(true);
    // Read before the field is opened, because textFieldEventNickChange moves the pop-up and
    // CloseNickPopup needs the first position to put it back.
    m_nickPopupHome = find(m_nickRoot, "nickname_popup").position();
    SetCaptions(m_nickRoot,
                {{"nickname_popup/name", Text::Nickname}, {"f_yes", Text::Ok}, {"f_please", Text::ChooseManagerHint}});
    find<Button>(m_nickRoot, "ok").pressedAction().tappable(true, this, &GmUIGameLoadingLayer::touchEvent);
    OpenNameField(find<TextField>(m_nickRoot, "nickname_textfield").size(kFieldSize), Text::TypeNickname,
                  [this](TextField&, TextField::Event event) { textFieldEventNickChange(event); });
    OfferManagers();
}

void GmUIGameLoadingLayer::OfferManagers()
{
    LoadManagerPictures();
    if (const auto backlight = find(m_nickRoot, "m_back")) {
        GmWidgetUtil::FollowParentTintColor(backlight);
        GmWidgetUtil::RecursiveOpacity(backlight, backlight->opacity());
    }
    for (int position = 0; position < kManagerCount; ++position)
        managerCheckBox(m_nickRoot, position)
            .with(&CheckBox::setSelectionListener,
                  [=, this](CheckBox&, bool selected) { selectedStateManagerSelectEvent(position, selected); });
    // An earlier choice outlives CloseNickPopup, so it is dropped here. The redraw comes last
    // because it needs the pictures loaded above.
    m_selectedManager.reset();
    ShowSelectedManager();
}

void GmUIGameLoadingLayer::CloseNickPopup()
{
    // The field and the pop-up are looked up under m_nickRoot, so both are dealt with before that
    // layout is removed.
    CloseNameField(find<TextField>(m_nickRoot, "nickname_textfield"));
    find(m_nickRoot, "nickname_popup").position(m_nickPopupHome);
    m_nickRoot.active(false).remove();
    m_nickRoot = nullptr;
}

void GmUIGameLoadingLayer::LoadManagerPictures()
{
    OxLuaUIManager& forms = *OxLuaUIManager::m_pInst;
    forms.LoadLuaUIData({"manager.lua"});
    m_managerPictures = forms.GetFormSprite("manager");
    forms.LoadUseComplete();

    const auto stand = find(m_nickRoot, "selectmanager_point");
    // A form already standing under this tag goes first, so that two sets of pictures never lie
    // over each other.
    findByTag(stand, kManagerFormTag).remove();
    stand.add(m_managerPictures.tag(kManagerFormTag).position({}));
}

void GmUIGameLoadingLayer::ShowSelectedManager()
{
    // With no choice, -1 matches no position, so each box is cleared and can be touched. With
    // position 2 chosen, box 2 alone is ticked and closed to touch, which keeps a second tap from
    // clearing it.
    const int selected = m_selectedManager.value_or(-1);
    for (int position = 0; position < kManagerCount; ++position)
        managerCheckBox(m_nickRoot, position).selected(position == selected).touchable(position != selected);
    GmWidgetUtil::ShowOnlyChild(m_managerPictures, selected);

    const ManagerInfoJData* manager = CommonDataList::m_pInst->GetManagerInfoJsonData(selected);
    find<Label>(m_nickRoot, "name/m_name").text(manager ? manager->name : kBlank);
    find(m_nickRoot, "f_please").visible(!m_selectedManager);
}

void GmUIGameLoadingLayer::selectedStateManagerSelectEvent(int position, bool selected)
{
    if (selected)
        playSound(Sound::Confirm);
    m_selectedManager = selected ? std::optional(static_cast<int16_t>(position)) : std::nullopt;
    ShowSelectedManager();
}

void GmUIGameLoadingLayer::textFieldEventNickChange(TextField::Event event)
{
    const auto popup = find(m_nickRoot, "nickname_popup");
    // A pop-up at 500 glides to 680 with its x kept; one at 600 or above stays. Once raised it no
    // longer passes this test, so attaching again does not move it.
    if (event == TextField::Event::Attached && popup.position().y < kLowestClearY)
        popup.run(moveTo(0.225f, {m_nickPopupHome.x, kRaisedY}));
}

void GmUIGameLoadingLayer::touchEvent(Widget& /*sender*/)
{
    playSound(Sound::Confirm);
    const std::string nick = find<TextField>(m_nickRoot, "nickname_textfield").text();
    logLine("%s", nick.c_str());
    // One notice at a time: a fault in the name is told before a missing manager, and the server
    // is asked only when both are in order.
    if (const std::optional<Text> fault = NicknameFault(nick))
        SetMessageBoxS(MsgBoxData::Notice(*fault));
    else if (!m_selectedManager)
        SetMessageBoxS(MsgBoxData::Notice(Text::ChooseManagerFirst));
    else
        SendWhenConnected(&GmClientSelect::ReqExistNickName, nick);
}

void GmUIGameLoadingLayer::SendFirstNickCreate(const std::string& name)
{
    // The choice is read when the server has answered, not when OK was pressed, so a box changed
    // in between decides what is sent. Without a choice nothing is sent.
    if (m_selectedManager)
        SendWhenConnected(&GmClientSelect::ReqFirstSelectCharAndNick, name, *m_selectedManager);
}
