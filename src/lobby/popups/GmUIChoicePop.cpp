/*
 * Sets three gift boxes bobbing on their cards and sends the number of the tapped one to the
 * server, along with the gift id from the last game result. The pop-up turns itself on at the end
 * of `init`, and a tap does not turn the cards off again.
 */
#include "lobby/popups/GmUIChoicePop.h"

#include "app/Captions.h"
#include "app/Sounds.h"
#include "framework/ui/GmActoinUtil.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"

namespace {

/// Where a box rests on its card, and starts to bob from.
constexpr Vec2 kBoxPlace = {91, 94};

} // namespace

bool GmUIChoicePop::init()
{
    TakeLayout(kTag, EJSON_UI::GiftChoice, "eJson_Chice");
    m_pABox = find<ImageView>(m_pRoot, "a_box");
    m_pBBox = find<ImageView>(m_pRoot, "b_box");
    m_pCBox = find<ImageView>(m_pRoot, "c_box");
    for (const auto& card : {m_pABox, m_pBBox, m_pCBox})
        GmActoinUtil::SetMoveSmallUpDown(find(card, "box").position(kBoxPlace));
    SetCaptions(m_pRoot, {{"f_chance", Text::GiftChance}, {"f_choice", Text::GiftChoose}});

    ShowUI(true);
    return GmUITouchGroup::init();
}

void GmUIChoicePop::ShowUI(bool show)
{
    m_pRoot.active(show);
    for (const auto& card : {m_pABox, m_pBBox, m_pCBox})
        card.tappable(show, this, &GmUIChoicePop::touchRandomGift);
}

void GmUIChoicePop::touchRandomGift(Widget& sender)
{
    // The card is told by its address: `a_box` sends 0, `b_box` sends 1, and `c_box`, the only one
    // left, sends 2.
    const uint8_t box = &sender == m_pABox ? 0 : &sender == m_pBBox ? 1 : 2;
    playSound(Sound::Confirm);
    SendWhenConnected(&GmClientSelect::ReqRandomGift, box, GmClientModel::m_pInst->m_GameResult.m_sResultGiftId);
}
