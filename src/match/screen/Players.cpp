/*
 * Shows the two players beside the board: names, badges with stone and abilities, records and
 * stone counters. InitPlayers looks up the widgets and dresses them for nobody; DressPlayers fills
 * them for real users and keeps the counter labels it gets back. RefreshBoardStoneCount takes new
 * counts from the board and reserves a roll from the old number to the new one. The last methods
 * hand out the counters' digits and step them one at a time.
 */
#include "app/Captions.h"
#include "app/Sheets.h"
#include "app/Sounds.h"
#include "app/tables/CommonDataList.h"
#include "framework/text/Common.h"
#include "framework/text/Format.h"
#include "framework/ui/CustomActions.h"
#include "framework/ui/GmWidgetUtil.h"
#include "match/effects/StoneCounter.h"
#include "match/screen/GmHudlayer.h"

#include <cstdlib>

namespace {

constexpr int kMostAbilities = 5;
/// The icon in slot k has this tag plus k.
constexpr int kAbilityTagBase = 999;
constexpr int kTen = 10;
constexpr float kCounterRollSeconds = 2.2f;
constexpr const char* kDarkCountFont = "ui_reversi/data/font/score_font.fnt";
constexpr const char* kLightCountFont = "ui_reversi/data/font/score_fontb.fnt";

Handle<Node> abilitySlot(const Node* badge, int count, int k)
{
    // The layout has a separate set of slots for each number of abilities: the second of three is
    // "level3_2".
    return findIfPresent(badge, format("level%d_%d", count, k));
}

void stepDigit(const Node& letter, int step)
{
    const Handle label(dynamic_cast<BitmapLabel*>(letter.parent()));
    // Adding ten before the remainder keeps a step down from going negative: 0 becomes 9, and a
    // step up turns 9 into 0. Nothing is carried to the neighbouring digit.
    label.text(std::to_string((std::atoi(label.text().c_str()) + step + kTen) % kTen));
}

void appendDigits(std::span<const Handle<BitmapLabel>> fonts, std::vector<Handle<Sprite>>& letters,
                  std::vector<Handle<BitmapLabel>>& labels)
{
    for (const Handle<BitmapLabel>& font : fonts) {
        // A missing label is skipped in both vectors, so that the letter and the label at the same
        // index still belong together.
        if (!font)
            continue;
        letters.emplace_back(font->letter(0));
        labels.push_back(font);
    }
}

double winRate(const BoardUser& user)
{
    // Widened before adding, so that large records cannot overflow an int. Draws count as games: 3
    // wins, 1 loss and 2 draws give 50. A player without games gets 0 instead of a division by
    // zero.
    const int64_t games = int64_t{user.m_nWin} + user.m_nLose + user.m_nDraw;
    return games > 0 ? 100.0 * user.m_nWin / static_cast<double>(games) : 0;
}

} // namespace

void GmHudlayer::InitPlayers()
{
    m_pMyNick = find<Label>(m_pIngameRoot, "user_nick");
    m_pEnemyNick = find<Label>(m_pIngameRoot, "partner_nick");
    m_pMyBadgePos = find(m_pIngameRoot, "1p_badge_position");
    m_pEnemyBadgePos = find(m_pIngameRoot, "2p_badge_position");
    InitProfile(m_pMyProfile = find(m_pIngameRoot, "1p_profile"));
    InitProfile(m_pEnemyProfile = find(m_pIngameRoot, "2p_profile"));
    for (const char* score : {"u_game_point", "p_game_point"})
        find<BitmapLabel>(m_pIngameRoot, score).text(kBlank);
    // Has to follow the lookups above, since it writes to the names and badge places found there.
    // With no users it blanks the names and hides the ability slots.
    DressPlayers(nullptr, nullptr);
}

/// Unseen until it is tapped.
void GmHudlayer::InitProfile(const Handle<Widget>& profile)
{
    profile.visible(true).tappable(!GmClientModel::m_pInst->m_bTutorial, this, &GmHudlayer::touchUserInfo);
    find(profile, "inform").visible(true);
    // Opacity hides the profile, not visibility, so the widget stays in place to take the tap that
    // brings it up.
    GmWidgetUtil::RecursiveOpacity(profile, 0);
}

void GmHudlayer::DressPlayers(const BoardUser* me, const BoardUser* enemy)
{
    ShowStonePreview(m_pMyBadgePos, "__MyStoneClone", me);
    ShowStonePreview(m_pEnemyBadgePos, "__EnemyStoneClone", enemy);
    RefreshStoneLvStar(m_pMyBadgePos, me);
    RefreshStoneLvStar(m_pEnemyBadgePos, enemy);
    m_pMyCountFonts = SetStoneFontChange(m_pMyNick, me);
    m_pEnemyCountFonts = SetStoneFontChange(m_pEnemyNick, enemy);
}

void GmHudlayer::ShowStonePreview(const Handle<Widget>& badgePos, const char* name, const BoardUser* user) const
{
    // Done even without a user, so that a player who is gone leaves no stone behind, and a
    // repeated call does not stack two.
    GmWidgetUtil::RemoveNamed(badgePos, name);
    if (user)
        badgePos.add(CloneStone(user->m_cColor).name(name));
}

void GmHudlayer::InitStoneLvStar(const Node* badge)
{
    // Goes through the sets for one to five abilities, 1 + 2 + 3 + 4 + 5 = 15 slots in all,
    // because it cannot tell which set was showing.
    for (int count = 1; count <= kMostAbilities; ++count)
        for (int k = 1; k <= count; ++k)
            abilitySlot(badge, count, k).visible(false);
}

void GmHudlayer::RefreshStoneLvStar(Node* badgePos, const BoardUser* user)
{
    if (user)
        ShowAbilities(badgePos, *user);
    else
        InitStoneLvStar(badgePos);
}

// In single play the opponent is shown under the manager's name; the local player keeps the
// nickname in all modes.
std::string GmHudlayer::GetShownName(const BoardUser& user)
{
    // The tutorial's opponent goes by the teacher's name, which is its nickname.
    const bool singlePlay = MatchBoard().m_cMatchKind == Board::kSinglePlay && !GmClientModel::m_pInst->m_bTutorial;
    return singlePlay && !user.m_bMe ? ManagerName(user.m_sManager) : user.m_strNick;
}

void GmHudlayer::ShowAbilities(Node* badge, const BoardUser& user)
{
    // The slots depend on the number of abilities, so the old set must go first: after a change
    // from three to two, the "level3_" slots would otherwise stay on show.
    InitStoneLvStar(badge);
    for (int k = 1; k <= user.m_cAbilityCnt; ++k) {
        // An ability that the table does not know leaves its slot hidden, and the later ones do
        // not move up to fill the gap.
        const BadgeAbiltiy* ability = CommonDataList::m_pInst->GetBadgeAbility(user.m_cAbility[k - 1]);
        if (!ability)
            continue;
        const Handle slot = abilitySlot(badge, user.m_cAbilityCnt, k).visible(true);
        // Slots outlive a refresh, so the icon from the last one is taken out by its tag, 1001 for
        // the second slot, before a new one goes in.
        findByTag(slot, kAbilityTagBase + k).remove();
        const Handle icon(OxUIPictureBox::create(Sheet::kAbilityIcons, ability->pid));
        slot.add(icon.name("abilitys").tag(kAbilityTagBase + k).position(slot.center()));
    }
}

// Records

void GmHudlayer::ShowUserInfo(const Handle<Widget>& profile, const BoardUser* user)
{
    // Single play and replays have no record to show, so a tap there leaves the profile
    // transparent.
    if (!user || MatchBoard().m_cMatchKind == Board::kSinglePlay || GmClientModel::m_pInst->m_bReplay)
        return;
    GmWidgetUtil::RecursiveOpacity(profile, kOpaque);
    // A tap during the wait or the fade cancels the old run, so the record stays up for a full
    // five seconds again.
    profile.stopActions().run(sequence(delay(5), ActionRecurciveFadeTo::create(0.5f, 0)));
    find<Label>(profile, "winning_back").text(formatText(Text::MatchWinRate, winRate(*user)));
    find<Label>(profile, "ranking").text(formatText(Text::MatchLadderScore, Common::FormatComma(user->m_nLadderScore)));
}

void GmHudlayer::touchUserInfo(Widget& /*sender*/)
{
    playSound(Sound::Confirm);
    // A tap on either profile brings up both records, which is why the sender does not matter.
    ShowUserInfoMy();
    ShowUserInfoEnemy();
}

// Stone counters

Handle<BitmapLabel> GmHudlayer::AddCountLabel(const Handle<Widget>& parent, const char* modelName, const char* name,
                                              int color)
{
    // The layout's own label is just a model: it is hidden and lends its place, anchor and scale
    // to the new label. If it is missing, no label is made and the result is empty.
    const Handle model = find(parent, modelName).visible(false);
    if (!model)
        return nullptr;
    Handle label(BitmapLabel::create("0", color == CellValue::kLight ? kLightCountFont : kDarkCountFont));
    parent.add(label.name(name).position(model.position()).anchor(model->anchor()).scale(model->scale().x));
    return label;
}

GmHudlayer::CountFonts GmHudlayer::SetStoneFontChange(const Handle<Label>& nick, const BoardUser* user)
{
    nick.text(user ? GetShownName(*user) : kBlank);
    // The font follows the player's colour, so the counters are made anew on each call; the old
    // ones go first, or the two sets would lie on top of each other.
    GmWidgetUtil::RemoveNamed(nick, "__tennumber");
    GmWidgetUtil::RemoveNamed(nick, "__onenumber");
    if (!user)
        return {};
    CountFonts fonts = {AddCountLabel(nick, "ten_number", "__tennumber", user->m_cColor),
                        AddCountLabel(nick, "one_number", "__onenumber", user->m_cColor)};
    SetStoneCnt(fonts, user->m_nStoneCnt);
    return fonts;
}

void GmHudlayer::SetStoneCnt(const CountFonts& fonts, int count)
{
    const auto& [tens, ones] = fonts;
    // Each label holds one digit, as stepDigit expects: 37 shows as "3" and "7", and 5 as "0" and
    // "5". The count therefore has to stay below 100.
    tens.text(std::to_string(count / kTen));
    ones.text(std::to_string(count % kTen));
}

void GmHudlayer::RefreshBoardStoneCount()
{
    Board& board = MatchBoard();
    // The roll begins with the first arrow reserved on the board, or at once when there is none.
    const float firstArrow = board.GetReserveStartTimeByType(BoardReserve::EType::Arrow);
    const float start = firstArrow == Board::kNever ? 0 : firstArrow;
    const int8_t myColor = GmClientModel::m_pInst->m_cMyColor;
    for (BoardUser* user : {board.GetMe(), board.GetEnemy()}) {
        if (!user)
            continue;
        const int count = board.CountStones(user->m_bMe ? myColor : Board::GetOtherType(myColor));
        // The user holds the new count from here on, while the label still shows the old one until
        // the roll has run. With an arrow at 1.5 seconds, the roll lasts from 1.5 to 3.7.
        const int previous = std::exchange(user->m_nStoneCnt, count);
        board.Reserve<BoardStoneCntUIReserve>(start, start + kCounterRollSeconds, previous, count, user->m_bMe);
    }
}

void GmHudlayer::GetNodeMyUIStoneCnt(std::vector<Handle<Sprite>>& letters,
                                     std::vector<Handle<BitmapLabel>>& labels) const
{
    appendDigits(m_pMyCountFonts, letters, labels);
}

void GmHudlayer::GetNodeEnemyUIStoneCnt(std::vector<Handle<Sprite>>& letters,
                                        std::vector<Handle<BitmapLabel>>& labels) const
{
    appendDigits(m_pEnemyCountFonts, letters, labels);
}

// Steps a single digit up, so the caller has to step the tens itself when the ones pass from 9 to
// 0.
void GmHudlayer::doChangeFlipTextureStonCnt(Node& letter)
{
    stepDigit(letter, 1);
}

void GmHudlayer::doChangeFlipTextureStonCntMinus(Node& letter)
{
    stepDigit(letter, -1);
}
