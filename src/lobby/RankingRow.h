#pragma once

#include "framework/ui/OxExtraData.h"

#include <cstdint>
#include <string_view>

class BitmapLabel;
class Label;
struct DBRankTable;

// What every ranking shows of a player. A `row` is any widget that holds the names of the layout piece "ranking-row";
// null does nothing. A `place` counts from 1.

/// On a row: whose it is, and 1 when that is a friend.
constexpr ExtraKey<int64_t> kRowUserId = {"id"};
constexpr ExtraKey<int32_t> kRowIsFriend = {"isfriend"};

/// All of a row of the league, a region or the ladder, which differ in the `score` that they go by.
void FillRankingRow(Widget* row, const DBRankTable& player, int score);

/// "nic", on one line whatever the nickname holds.
void ShowNickname(const Node* row, std::string_view nickname, std::string_view label = "nic");
/// "score", with thousands separators; a dash unless `scored`.
void ShowScore(const Node* row, int score, bool scored = true);
/// "rank": the number, smaller the longer it is, and its medal.
void ShowPlace(const Node* row, int64_t place);
/// The same at whatever scale the label has.
void ShowPlaceUnscaled(const Node* row, int64_t place);
float ScaleOfPlace(int64_t place);
/// `ShowPlace` for a `rank` that counts from 0; `kNoRank` shows `unranked` and no medal.
void ShowRank(const Node* row, int rank, std::string_view unranked = " ");
/// "manager_back": that manager's portrait, or none for an unknown kind.
void ShowManager(const Node* row, int managerKind);
/// The same with the league mark that the ladder score has earned.
void ShowPortrait(const Node* row, int managerKind, int ladderScore);

/// Of the label's children "first", "second" and "third", shows the one of that place, if any.
void RefreshSubRankMedal(int64_t place, BitmapLabel* label);
/// The title's name in the colour of its class; blank for an unknown title.
void RefreshAppellation(Label* text, int16_t title);

/// The kind of the manager who accompanies me; 0 when I have none.
int GetCurrentManagerType();
