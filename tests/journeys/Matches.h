#pragma once

#include "driver/Driver.h"
#include "match/screen/GmHudlayer.h"

// Steps for the journeys that play a match. Each records a failure when it waits in vain.

/// From the lobby, by request. Ends on the match's first frame, with the versus panel about to open.
void startMatch(Driver& game, uint8_t roomClass = RoomClass::kSinglePlay);
/// Until the hints show; false when the match ends instead.
bool waitForMyTurn(Driver& game);
/// The cells that show a hint.
std::vector<CellPos> hints();
/// Taps the cell, and lets the answer arrive.
void playAt(Driver& game, CellPos cell);
/// Waits for the player's turn and taps the first hint; false when the match ends instead.
bool playMove(Driver& game);
/// Ends when the last move has been made, before the final count.
void playToEnd(Driver& game);
/// The same, and on until the result has slid in.
void playToResult(Driver& game);

/// What the stones on screen show, in the form of `Driver::board`.
std::string shownBoard();
/// Replaces the position: rows from the first on, with 'x' for dark and 'o' for light. No server hears of it.
void layOut(std::initializer_list<std::string_view> rows);
