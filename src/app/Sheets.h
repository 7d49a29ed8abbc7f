#pragma once

#include "framework/ui/OxUIPictureBox.h"

/// The sprite sheets that code cuts; assets/art/README.md says what each frame shows.
namespace Sheet {

constexpr SpriteSheet kStones = {"images/players.png", 462, 90, 90, 22};
constexpr SpriteSheet kAbilityIcons = {"images/b_ability_icon.png", 8, 60, 60, 8};
constexpr SpriteSheet kAchievements = {"images/achievement.png", 16, 88, 88, 8};
constexpr SpriteSheet kJewels = {"images/in_item.png", 4, 80, 80, 4};
constexpr SpriteSheet kRewards = {"images/get_item.png", 13, 110, 110, 13};

} // namespace Sheet
