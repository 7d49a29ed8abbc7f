/*
 * Declares the pop for choosing a title: ShowUI fills or empties the list, m_markedRow follows the
 * row drawn as chosen, and the request waits until the close button is tapped.
 */
#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// Lists my titles; closing it wears the one that was picked.
class GmUIAppellationlist final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kTitles;
    static GmUIAppellationlist* create() { return makeNode<GmUIAppellationlist>(); }

    bool init() override;
    void ShowUI(bool show) override;

private:
    void PushAppellation();
    void AddAppellationData(int16_t title);
    void RefreshOneItem(const Handle<Widget>& row, int16_t title);
    void MarkRow(Widget* row);
    void listViewItemEvt(ListView& sender);
    void touchAppellationlist(Widget& sender);

    Handle<Button> m_closeButton;
    Handle<ListView> m_list;
    Handle<Widget> m_markedRow;
};
