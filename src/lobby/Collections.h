#pragma once

#include "app/MsgBoxData.h"
#include "engine/ui/Handle.h"

class Button;
class Label;

// What the pages and pop-ups of things to buy and wear have in common.

/// The selected kind while there is none.
constexpr int kNoSlot = -1;

/// The kind that a tapped slot stands for, which is its place among the slots.
int SlotOf(const std::vector<Handle<Button>>& slots, const Widget& tapped);

/// Words and colours a label of the layout piece "state-tag" for a thing that I own.
void ShowStateTag(Label* tag, bool inUse);

/// The `question` when I can pay the price, and otherwise the box that says what I lack.
MsgBoxData AskIfCoinsSuffice(int price, MsgBoxData question);
MsgBoxData AskIfDiaSuffice(int price, MsgBoxData question);
