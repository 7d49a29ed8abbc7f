/*
 * Fills the widgets of a ranking row from a player's record. FillRankingRow does a whole row, and
 * the smaller functions also serve alone on nodes that have the same child names. They set text,
 * colour and visibility afresh, so that a row used again does not keep marks of the player before.
 */
#include "lobby/RankingRow.h"

#include "app/Captions.h"
#include "app/tables/CommonDataList.h"
#include "framework/text/Common.h"
#include "framework/ui/GmWidgetUtil.h"
#include "protocol/model/GmClientModel.h"

namespace {

constexpr Color kRedTitle = {236, 0, 36};
constexpr Color kOrangeTitle = {227, 139, 0};
constexpr Color kPurpleTitle = {206, 85, 213};
constexpr Color kOrdinaryTitle = {19, 92, 138};

struct TitleClass {
    int first;
    int last;
    Color color;
};

// Both ends are included and the ranges do not overlap, so their order is free. Title 107 is
// orange, 108 is red, and 140 falls in no range and gets the ordinary colour.
constexpr TitleClass kTitleClasses[] = {
    {67, 67, kRedTitle},      {108, 139, kRedTitle},    {212, 213, kRedTitle},    {73, 107, kOrangeTitle},
    {184, 194, kOrangeTitle}, {151, 177, kPurpleTitle}, {195, 211, kPurpleTitle},
};

Color colorOfTitle(int title)
{
    for (const auto& [first, last, color] : kTitleClasses)
        if (first <= title && title <= last)
            return color;
    return kOrdinaryTitle;
}

} // namespace

void FillRankingRow(Widget* row, const DBRankTable& player, int score)
{
    kRowUserId.AttachTo(row, player.m_llUserId);
    kRowIsFriend.AttachTo(row, 0);
    ShowNickname(row, player.m_strNick);
    RefreshAppellation(find<Label>(row, "name"), player.m_sAppellation);
    ShowScore(row, score);
    ShowRank(row, player.m_nRank, "--");
    ShowPortrait(row, player.m_sManager, player.m_nLadderScore);
}

void ShowNickname(const Node* row, std::string_view nickname, std::string_view label)
{
    std::string line(nickname);
    // Turns control characters such as a line break into blanks. The byte is taken as unsigned
    // because the bytes of non-ASCII UTF-8 letters could otherwise be negative and be blanked as
    // well.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    find<Label>(row, label).text(line);
}

void ShowScore(const Node* row, int score, bool scored)
{
    const Handle<Label> label = find<Label>(row, "score").visible(true);
    scored ? label.text(Common::FormatComma(score)) : label.text(Text::NoScore);
}

void ShowPlace(const Node* row, int64_t place)
{
    ShowPlaceUnscaled(row, place);
    find<BitmapLabel>(row, "rank").scale(ScaleOfPlace(place));
}

void ShowPlaceUnscaled(const Node* row, int64_t place)
{
    RefreshSubRankMedal(place, find<BitmapLabel>(row, "rank").text(std::to_string(place)).visible(true));
}

float ScaleOfPlace(int64_t place)
{
    constexpr float kScaleByDigits[] = {0.7f, 0.7f, 0.4f, 0.3f};
    // Place 12 has two digits and gets 0.7, 345 gets 0.4, and 12345 is held at the fourth entry,
    // 0.3. Taking the absolute value keeps a minus sign from counting as a digit.
    const size_t digits = std::to_string(std::abs(place)).size();
    return kScaleByDigits[std::min(digits, std::size(kScaleByDigits)) - 1];
}

// Ranks count from 0 and places from 1. For an unranked player only the text is replaced
// afterwards; the scale stays that of the number. Widening before the addition keeps the largest
// int from overflowing.
void ShowRank(const Node* row, int rank, std::string_view unranked)
{
    ShowPlace(row, int64_t{rank} + 1);
    if (rank == kNoRank)
        find<BitmapLabel>(row, "rank").text(unranked);
}

void ShowManager(const Node* row, int managerKind)
{
    // Kinds count from 0, the number passed on from 1: kind 0 gives 1, a negative kind gives 0,
    // and anything from kManagerCount up gives kManagerCount + 1.
    GmWidgetUtil::ShowNumbered(find(row, "manager_back"), "%dm", kManagerCount,
                               std::clamp(managerKind, -1, kManagerCount) + 1);
}

void ShowPortrait(const Node* row, int managerKind, int ladderScore)
{
    ShowManager(row, managerKind);
    GmWidgetUtil::UpdateLadderMark(find(row, "manager_back"), ladderScore);
}

void RefreshSubRankMedal(int64_t place, BitmapLabel* label)
{
    find(label, "first").visible(place == 1);
    find(label, "second").visible(place == 2);
    find(label, "third").visible(place == 3);
}

void RefreshAppellation(Label* text, int16_t title)
{
    if (const AppellationData* data = CommonDataList::m_pInst->GetAppellationDataByIndex(title))
        Handle(text).text(data->appellation).color(colorOfTitle(title)).fontSize(FontSizeByLanguage(25, 20));
    else
        Handle(text).text(kBlank).color(kWhite);
}

// Without a current manager the answer is 0, which callers cannot tell from a manager of kind 0.
int GetCurrentManagerType()
{
    const DBItemManager* manager = GmClientModel::m_pInst->FindCurrentItemManagerItem();
    return manager ? manager->m_sKind : 0;
}
