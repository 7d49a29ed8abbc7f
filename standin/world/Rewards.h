#pragma once

#include "standin/world/World.h"

namespace standin {

/// The most that one packet can list.
constexpr size_t kMailboxSize = 80;

/// What a gift box turns out to hold.
struct Gift {
    /// It chooses the box's picture.
    enum class Rarity : int8_t { Plain, Rare, Unique };

    Rarity rarity = Rarity::Plain;
    Prize prize;
};

Gift openGiftBox(Dice& dice);

/// A full mailbox loses its oldest mail.
void post(World& world, Account& account, Prize prize, MailText text, const std::string& sender = {});
/// The boxes of a win that the player never chose among become mail.
void postUnopenedGift(World& world, Account& account);
/// The caller tells the new balance; a change of the hearts' clock is told here.
void credit(World& world, Account& account, Prize prize);
/// After a change of the hearts: starts or stops their clock, and tells the player.
void tellHearts(World& world, Account& account);

void rollAbilities(World& world, Badge& badge);
Badge& giveBadge(World& world, Account& account, int kind);
Manager& giveManager(Account& account, int kind);

void gainExperience(World& world, Account& account, int32_t experience);
void count(Account& account, Counter counter, int amount = 1);
/// Grants and announces the badges and titles that the account has come to deserve.
void honour(World& world, Account& account);

} // namespace standin
