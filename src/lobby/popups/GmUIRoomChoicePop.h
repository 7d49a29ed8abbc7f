#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"
#include "protocol/Values.h"

#include <array>

/// Where a player picks a room, or the watch list, and the entry items to take along.
class GmUIRoomChoicePop final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kRoomChoice;
    static GmUIRoomChoicePop* create() { return makeNode<GmUIRoomChoicePop>(); }

    bool init() override;
    void ShowUI(bool show) override;
    /// While it is set, hiding leaves the price of the chosen items off the coin counter.
    void SetKeepCoinAdjust(bool keep) { m_keepCoinAdjust = keep; }

    void RefreshTicketCount();
    void RefreshInItemCnt();

private:
    void InitCaptions();
    void ListenToButtons(bool listen);
    void RefreshItemDisc();

    void touchRoomChoiceEvent(Widget& sender);
    void Close();
    void ToggleItem(size_t item);
    void OpenWatchList();
    void EnterRoom(uint8_t roomClass);

    Handle<Button> m_closeButton, m_watchButton;
    /// By room class.
    std::array<Handle<Button>, RoomClass::kHigh + 1> m_roomButtons;
    Handle<Label> m_beginnerTicketText, m_highTicketText;
    std::array<Handle<Button>, kInItemCount> m_itemButtons;
    /// An item is chosen while its mark is visible.
    std::array<Handle<Widget>, kInItemCount> m_itemMarks;
    bool m_keepCoinAdjust = false;
};
