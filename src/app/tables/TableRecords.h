#pragma once

#include <array>
#include <cstdint>
#include <string>

// One row of each data table. assets/tables/README.md explains the columns; "disc" is always a description.

struct BadgeInfoData {
    static constexpr int kDefaultResetCoin = 100'000;

    int index = -1;
    std::string name;
    std::string disc;
    std::string buytype; ///< "coin", "dia", "level" or "invite"
    int accum = 0;       ///< The price, or the level or number of invited friends that earns the badge.
    std::array<int, 6> lv{};
    int maxlv = 0;
    int resetcoin = kDefaultResetCoin;
};

struct BadgeAbiltiy {
    int index = 0;
    int type = 0;
    int accum = 0;
    std::string disc;
    int pid = 0; ///< Frame of the ability icon sheet.
};

struct ManagerInfoJData {
    int index = 0;
    std::string name;
    std::string disc;
    int diamond = 0; ///< The price; -1 when there is none.
};

/// A title that a player may wear.
struct AppellationData {
    int index = 0;
    std::string appellation;
    std::string disc;
    std::string msg0;
    std::string msg1;
};

/// The terms of one room class.
struct BalanceData {
    int index = 0;
    std::string disc;
    int coin = 0; ///< The entry price.
    int heart = 0;
    int rpoint_magni = 0;
    int award = 0;
};

/// The wording of a gift in the mailbox.
struct KeepStringData {
    int index = 0;
    std::string disc;
    bool comp = false;
};

enum class ArchivementKind : int32_t { Daily = 0, Overall = 1 };

struct ArchivementData {
    int index = 0;
    std::string title;
    std::string disc;
    std::string award;
    int type0 = 0;
    int num0 = 0;
    int type1 = 0;
    int num1 = 0;
    int maxcnt = 0;
    int _type = 0; ///< Which of the player's counters must reach `maxcnt`.
    ArchivementKind kind = ArchivementKind::Daily;
    int currentCount = 0;     ///< Kept current by the client model.
    bool rewardTaken = false; ///< Kept current by the client model.
    int pid = 0;              ///< The achievement's number in Play Games.
};

struct SkinJsonData {
    int index = 0;
    std::string title;
    std::string effect;
};
