#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// The twelve regions and the world league, to look at the ranking of one or to move there.
class GmUIRegionSelectWithSpecialPop final : public GmUITouchGroup {
public:
    enum class Mode : int32_t { Move, View };

    static constexpr int kTag = PopTag::kRegionChoice;
    static GmUIRegionSelectWithSpecialPop* create() { return makeNode<GmUIRegionSelectWithSpecialPop>(); }

    bool init() override;
    void ShowUI(bool show) override;
    void Open(Mode mode);

private:
    void listViewItemEvt(ListView& sender);
    void touchRegionSelect(Widget& sender);

    Handle<Button> m_closeButton;
    Handle<Button> m_worldButton;
    /// Row k stands for region k.
    Handle<ListView> m_list;
    Mode m_selectMode = Mode::View;
};
