#include "lobby/popups/GmUISkinChangePop.h"

#include "app/Captions.h"
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "framework/ui/OxExtraData.h"
#include "lobby/RowList.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

#include <algorithm>

namespace {

constexpr ExtraKey<int32_t> kRowSkin = {"skin"};

bool isOwned(int32_t skin)
{
    return std::ranges::count(GmClientModel::m_pInst->m_vecSkin, skin) != 0;
}

/// The skin's dark side. On the sheet, the skins' rows follow those of the stone kinds.
OxUIPictureBox* makeStone(int skin)
{
    SpriteSheet cell = Sheet::kStones;
    cell.count = 1;
    cell.start = (kStoneKindCount + skin) * cell.columns;
    return OxUIPictureBox::create(cell);
}

} // namespace

bool GmUISkinChangePop::init()
{
    TakeLayout(kTag, EJSON_UI::Skins, "eJson_SkinChangePop");
    SetCaptions(m_pRoot, {{"title/f_title", Text::SkinTitle}, {"1b_back/install", Text::InUse}});
    m_okButton = find<Button>(m_pRoot, "ok").pressedAction();
    m_list = SetUpList(m_pRoot, "list_skin", "1b_back");
    m_list.with(&ListView::setSelectionListener, [this](ListView& /*sender*/) { listViewItemEvt(); });
    return GmUITouchGroup::init();
}

void GmUISkinChangePop::ShowUI(bool show)
{
    m_pRoot.active(show);
    m_okButton.tappable(show, this, &GmUISkinChangePop::touchskinlist);
    m_chosenSkin = show ? GmClientModel::m_pInst->m_MyInfo.m_sSkin : kNoSkin;
    RemoveAllRows(m_list.touchable(show));
    if (!show || !m_list)
        return;
    PopIn();
    PushSkinList();
    RefreshAllItem();
}

void GmUISkinChangePop::PushSkinList()
{
    for (const SkinJsonData& skin : CommonDataList::m_pInst->m_vecSkin)
        AddSkinData(skin);
}

void GmUISkinChangePop::AddSkinData(const SkinJsonData& skin)
{
    AddOneItem(AppendRow(m_list), skin);
}

void GmUISkinChangePop::AddOneItem(Widget* row, const SkinJsonData& skin)
{
    kRowSkin.AttachTo(row, skin.index);
    find<Label>(row, "data_1").text(skin.title);
    find<Label>(row, "data_2").text(skin.effect);
    const Handle cloth = find(row, "sub_back");
    cloth.add(Handle(Widget::create()).name("__SKINCLONE").position(cloth.center()).add(makeStone(skin.index)));
}

void GmUISkinChangePop::RefreshAllItem()
{
    for (size_t index = 0; index < m_list->itemCount(); ++index)
        RefreshOneItem(m_list->item(index), index);
}

void GmUISkinChangePop::RefreshOneItem(const Widget* row, size_t index)
{
    const int32_t skin = kRowSkin.Of(row).value_or(kNoSkin);
    find(row, "install").visible(skin == m_chosenSkin);
    find(row, "sel").visible(index == m_list->selectedIndex());
    find(row, "no").visible(!isOwned(skin));
}

void GmUISkinChangePop::listViewItemEvt()
{
    const std::optional<int32_t> skin = kRowSkin.Of(m_list->selectedItem());
    if (!skin || !isOwned(*skin))
        return;
    m_chosenSkin = *skin == m_chosenSkin ? kNoSkin : *skin;
    RefreshAllItem();
}

void GmUISkinChangePop::touchskinlist(Widget& /*sender*/)
{
    if (m_chosenSkin != GmClientModel::m_pInst->m_MyInfo.m_sSkin)
        SendWhenConnected(&GmClientSelect::ReqChangeSkin, static_cast<int16_t>(m_chosenSkin));
    playSound(Sound::Close);
    ShowUI(false);
}
