#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"
#include "protocol/Values.h"

struct SkinJsonData;

/// Lists every stone skin. "ok" wears the one marked as chosen or, when none is, takes mine off.
class GmUISkinChangePop final : public GmUITouchGroup {
public:
    static constexpr int kTag = PopTag::kSkins;
    static GmUISkinChangePop* create() { return makeNode<GmUISkinChangePop>(); }

    bool init() override;
    void ShowUI(bool show) override;

private:
    void PushSkinList();
    void AddSkinData(const SkinJsonData& skin);
    static void AddOneItem(Widget* row, const SkinJsonData& skin);
    void RefreshAllItem();
    void RefreshOneItem(const Widget* row, size_t index);
    void listViewItemEvt();
    void touchskinlist(Widget& sender);

    Handle<Button> m_okButton;
    Handle<ListView> m_list;
    int32_t m_chosenSkin = kNoSkin;
};
