#include "app/Captions.h"
#include "app/Sounds.h"
#include "engine/action/Actions.h"
#include "framework/ui/GmActoinUtil.h"
#include "framework/ui/UIJsonManager.h"
#include "lobby/screen/GmUIMainLayer.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr float kLevelUpSeconds = 2;
constexpr float kCelebrationSeconds = 3;
constexpr float kBonusFontSize = 30;
constexpr float kJapaneseBonusFontSize = 25;

void turnRays(const Node* award)
{
    find(award, "rays").stopActions().rotation(0).run(forever(rotateBy(1, 20)));
}

} // namespace

void GmUIMainLayer::InitCongratulationLvUp()
{
    m_lvUpLayout = AttachLayout(*this, EJSON_UI::LevelUp, "eJson_LevelUp").active(false);
}

void GmUIMainLayer::ShowLevelUpAwardPop(bool show)
{
    m_lvUpLayout.stopActions().active(show);
    m_popFree = !m_lvUpLayout.isVisible();
    if (!show)
        return;
    GmActoinUtil::PopIn(find(m_lvUpLayout, "level_panel"));
    turnRays(m_lvUpLayout);
    m_lvUpLayout.run(sequence(delay(kLevelUpSeconds), call([this] { EndLevelUpAwardPop(); })));
}

void GmUIMainLayer::ShowSpecialRegionLeagePop(bool show)
{
    if (!show)
        return HideCelebration(m_specialLeagueGroup);
    ShowCelebration(m_specialLeagueGroup, EJSON_UI::WorldLeagueAward, "eJson_SpecialLeageCongPop",
                    &GmUIMainLayer::EndSpecialLeageCongPop);
}

void GmUIMainLayer::ShowTutorialAwardPop(bool show)
{
    if (!show)
        return HideCelebration(m_tutorialAwardGroup);
    ShowCelebration(m_tutorialAwardGroup, EJSON_UI::TourAward, "eJson_TutoAward", &GmUIMainLayer::EndTutorialAwardPop);
    SetCaptions(m_tutorialAwardGroup, {
                                          {"title/f_title", Text::TourAwardTitle},
                                          {"clear_panel/f_good", Text::TourAwardPraise},
                                          {"clear_panel/f_end", Text::TourAwardEnd},
                                          {"bonus/levelup", Text::TourAwardBonus},
                                      });
    const bool japanese = GmClientModel::m_pInst->GetLanguage() == Language::Japanese;
    find<Label>(m_tutorialAwardGroup, "bonus/levelup").fontSize(japanese ? kJapaneseBonusFontSize : kBonusFontSize);
}

/// `group` carries the layout for as long as it shows, and then `end` is called.
void GmUIMainLayer::ShowCelebration(Handle<GmUITouchGroup>& group, EJSON_UI layout, const char* name,
                                    void (GmUIMainLayer::*end)())
{
    m_popFree = false;
    playSound(Sound::Celebration);
    if (group)
        return;
    addChild(group = GmUITouchGroup::create());
    turnRays(AttachLayout(*group, layout, name).active(true));
    group.run(sequence(delay(kCelebrationSeconds), call(std::bind_front(end, this))));
}

void GmUIMainLayer::HideCelebration(Handle<GmUITouchGroup>& group)
{
    m_popFree = true;
    std::exchange(group, nullptr).remove();
}
