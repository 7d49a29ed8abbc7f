#pragma once

#include <cstdint>

// What the numbers inside packets mean.

/// No account, badge or manager.
constexpr int64_t kNoId = -1;
constexpr int kNoRank = -1;
constexpr int kNoScore = -1;
constexpr int8_t kNoMission = -1;
constexpr int16_t kNoSkin = -1;
/// In the place of the winning colour.
constexpr int8_t kDraw = -1;
/// Either server's refusal of a login while it is being serviced.
constexpr int8_t kServerOutCode = -3;

constexpr int kManagerCount = 5;
constexpr int kStoneKindCount = 9;
constexpr int kSkinCount = 12;
constexpr int kJewelKindCount = 3;
constexpr int kInItemCount = 3;
constexpr int kStartingLadderScore = 5000;
/// The region after the twelve that a player can choose from.
constexpr int kWorldLeague = 12;
/// A list that comes in pages has ended when a page is shorter.
constexpr int kPageSize = 30;
/// The coins that it costs to watch a running match.
constexpr int kWatchPrice = 200;

/// The bits of `DBUserTable::m_llFlags`.
namespace ProfileFlag {

constexpr int64_t kTutorialDone = 1;
constexpr int64_t kLevelUp = 2;
constexpr int64_t kReviewRewarded = 4;
constexpr int64_t kFirstHeartRaise = 8;
constexpr int64_t kSecondHeartRaise = 16;
constexpr int64_t kThirdHeartRaise = 32;

} // namespace ProfileFlag

namespace AwardKind {

constexpr uint8_t kLevelUp = 0;
constexpr uint8_t kReview = 1;

} // namespace AwardKind

namespace RoomClass {

constexpr uint8_t kSinglePlay = 0;
constexpr uint8_t kBeginner = 1;
constexpr uint8_t kHigh = 2;

} // namespace RoomClass

/// The kinds of a kept gift.
namespace KeepKind {

constexpr int16_t kDia = 0;
constexpr int16_t kCoin = 1;
constexpr int16_t kHeart = 2;
constexpr int16_t kSecondItem = 3;
constexpr int16_t kThirdItem = 4;
constexpr int16_t kFirstItem = 5;
constexpr int16_t kBeginnerTicket = 6;
constexpr int16_t kHighTicket = 7;
/// Stays in the mailbox when all is taken.
constexpr int16_t kLasting = 8;

} // namespace KeepKind

/// The codes of failure answers that `GmClientModel::ShowErr` has words for.
namespace ErrorCode {

constexpr uint8_t kGeneral = 0;
constexpr uint8_t kNoDia = 1;
constexpr uint8_t kRefused = 2;
constexpr uint8_t kFailed = 3;
constexpr uint8_t kNoCoins = 4;
constexpr uint8_t kNoHearts = 5;
constexpr uint8_t kInMatch = 6;
constexpr uint8_t kAlreadyFriends = 9;
constexpr uint8_t kServerBusy = 17;
// Only the handlers that meet these have words for them.
constexpr uint8_t kNotFound = 13;
constexpr uint8_t kUnavailable = 14;
constexpr uint8_t kAlreadySaved = 15;
constexpr uint8_t kGone = 16;

} // namespace ErrorCode

/// For a field that will index something: its value when that lies in `first..last`, or else, with a log line that
/// names the field, `fallback`.
int CheckedRange(const char* field, int value, int first, int last, int fallback);
