/*
 * Loads the layouts from a fixed table, one entry a call, and keeps them by layout number.
 * LoadJsonData reads the entry of the present step, tells the callback and moves on; Initialize
 * starts the count again. GetLayoutByType and AttachLayout then hand out the stored trees, while
 * ReadLayout makes a separate tree on each call.
 */
#include "framework/ui/UIJsonManager.h"

#include "engine/ui/Label.h"

namespace {

struct LoadStep {
    /// Null for a step that loads nothing.
    const char* file = nullptr;
    EJSON_UI layout = {};
};

// The place in this table is the step number that the callback receives. The two empty entries
// hold steps 8 and 20, so "nickname" is step 9; removing one would shift every later number.
constexpr LoadStep kLoadSteps[] = {
    {"network_out", EJSON_UI::NetworkOut},
    {"message", EJSON_UI::Mailbox},
    {"gameset", EJSON_UI::MatchResult},
    {"ingame", EJSON_UI::Match},
    {"invite_friend", EJSON_UI::FriendSearch},
    {"terms", EJSON_UI::Terms},
    {"main", EJSON_UI::Lobby},
    {"manager_popup", EJSON_UI::Managers},
    {},
    {"nickname", EJSON_UI::FirstNickname},
    {"rank", EJSON_UI::RankingPage},
    {"searchuser", EJSON_UI::OpponentSearch},
    {"setting", EJSON_UI::Settings},
    {"shop_coin_popup", EJSON_UI::CoinShop},
    {"shop_gold_popup", EJSON_UI::DiaShop},
    {"shop_heart_popup", EJSON_UI::HeartShop},
    {"small_popup", EJSON_UI::MessageBox},
    {"startclass_popup", EJSON_UI::RoomChoice},
    {"userdata", EJSON_UI::MyInfoPage},
    {"choice", EJSON_UI::GiftChoice},
    {},
    {"get_popup", EJSON_UI::GiftOpening},
    {"lvup_popup", EJSON_UI::LevelUp},
    {"badge_levelup", EJSON_UI::BadgeUpgrade},
    {"tutorial_ui", EJSON_UI::Tour},
    {"tuto_popup", EJSON_UI::TourAward},
    {"badge_popup", EJSON_UI::BadgePage},
    {"ing", EJSON_UI::Spinner},
    {"web_popup", EJSON_UI::WebPage},
    {"change_nic", EJSON_UI::NicknameChange},
    {"reward_popup", EJSON_UI::SeasonReward},
    {"rank_gift", EJSON_UI::RewardExplanation},
    {"score_group", EJSON_UI::RegionChoice},
    {"national_popup", EJSON_UI::WorldLeagueAward},
    {"coupon_box", EJSON_UI::Coupon},
    {"user_record", EJSON_UI::PlayerRecord},
    {"watching_gamelist", EJSON_UI::WatchList},
    {"replay_list", EJSON_UI::ReplayList},
    {"achievement", EJSON_UI::Achievements},
    {"event_popup", EJSON_UI::Event},
    {"appellation_popup", EJSON_UI::Titles},
    {"skin_popup", EJSON_UI::Skins},
    {"ladder_rank", EJSON_UI::Ladder},
};

constexpr int kLevelUpTitleText = 4191;
constexpr int kLevelUpBonusText = 4190;

} // namespace

UIJsonManager::UIJsonManager(LayoutReader::TextSource texts) : m_texts(std::move(texts))
{
    m_pInst = this;
}

UIJsonManager::~UIJsonManager()
{
    // The constructor takes over m_pInst unconditionally, so a newer manager may be registered by
    // now and must stay so.
    if (m_pInst == this)
        m_pInst = nullptr;
}

bool UIJsonManager::Initialize()
{
    m_step = 0;
    return true;
}

bool UIJsonManager::LoadJsonData()
{
    if (m_step < std::size(kLoadSteps) && kLoadSteps[m_step].file)
        Load(kLoadSteps[m_step].file, kLoadSteps[m_step].layout);
    // Told after the load, so the listener can already fetch this layout, and before the
    // increment, so it hears the number of the step just done.
    if (m_callback)
        m_callback->OnEvent(m_step);
    ++m_step;
    return true;
}

void UIJsonManager::Load(const char* file, EJSON_UI layout)
{
    // emplace keeps a tree that is already stored, so a second pass after Initialize does not
    // replace what screens may be using.
    const Panel* root = m_layouts.emplace(layout, ReadLayout(file)).first->second;
    if (layout == EJSON_UI::LevelUp) {
        find<Label>(root, "title/f_lv").text(m_texts(kLevelUpTitleText));
        find<Label>(root, "bonus/levelup").text(m_texts(kLevelUpBonusText));
    }
}

Panel* UIJsonManager::ReadLayout(const std::string& file) const
{
    return LayoutReader(m_texts).load("ui_reversi/" + file + ".ExportJson");
}

Panel* UIJsonManager::GetLayoutByType(EJSON_UI layout) const
{
    const auto entry = m_layouts.find(layout);
    return entry != m_layouts.end() ? entry->second.get() : nullptr;
}

Handle<Panel> AttachLayout(Node& parent, EJSON_UI layout, const char* name)
{
    const Handle<Panel> root = UIJsonManager::m_pInst ? UIJsonManager::m_pInst->GetLayoutByType(layout) : nullptr;
    parent.addChild(root);
    return root.name(name);
}
