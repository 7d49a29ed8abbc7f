#pragma once

#include "app/MsgBoxData.h"

/// Blank for an unknown region.
std::string RegionName(int region);

/// Asks for the ranking of my league from that row on; the first page brings my own rank with it.
void AskForMyLeague(int32_t offset = 0);

/// The offer to move my account to that region for diamonds, or the reason why it cannot move there.
MsgBoxData RegionMoveBox(int region, bool diaIcon);
