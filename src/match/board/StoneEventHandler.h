#pragma once

#include "framework/ui/OxUIPictureBox.h"

/// Turns a tap on an empty cell into a move. It knows its cell by place, so it never outlives a stone.
class StoneEventHandler final : public OxUIObjectEventHandler {
public:
    StoneEventHandler(int8_t row, int8_t col) : m_cRow(row), m_cCol(col) {}

    void OnClick(const Vec2& point) override;

private:
    int8_t m_cRow;
    int8_t m_cCol;
};
