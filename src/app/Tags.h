#pragma once

/// Of the loading screen, the lobby and the match screen within their scenes.
constexpr int kScreenTag = 100;

/// A screen finds each of its pop-ups by this tag.
namespace PopTag {

constexpr int kSettings = 100;
constexpr int kGiftChoice = 102;
constexpr int kGiftOpening = 103;
constexpr int kRegionChoice = 104;
constexpr int kNetworkOut = 105;
constexpr int kSpinner = 106;
constexpr int kRoomChoice = 107;
constexpr int kMailbox = 108;
constexpr int kWebPage = 109;
constexpr int kNicknameChange = 110;
constexpr int kSeasonReward = 111;
constexpr int kRewardExplanation = 112;
constexpr int kPlayerRecord = 113;
constexpr int kWatchList = 114;
constexpr int kReplayList = 115;
constexpr int kAchievements = 116;
constexpr int kTitles = 118;
constexpr int kSkins = 119;
constexpr int kLadder = 120;
constexpr int kFriendSearch = 121;
constexpr int kCoupon = 122;

} // namespace PopTag

/// The pop-ups that lie over all others.
constexpr int kNetworkOutZOrder = 999;
constexpr int kWebPageZOrder = 1000;
