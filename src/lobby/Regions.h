#pragma once

#include "app/MsgBoxData.h"

/// Blank for an unknown region.
std::string RegionName(int region);

/// The offer to move my account to that region for diamonds, or the reason why it cannot move there.
MsgBoxData RegionMoveBox(int region, bool diaIcon);
