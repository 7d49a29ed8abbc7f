#pragma once

#include "app/MessageBox.h"
#include "app/screens/Published.h"

/// The match screen. One class spread over files by topic, with its members grouped the same way.
class GmHudlayer final : public Layer, public Published<GmHudlayer> {
public:
    static GmHudlayer* create() { return makeNode<GmHudlayer>(); }

    bool init() override;
    void onExit() override;

    void HideMessageBox();

private:
    Handle<MessageBox> m_pMsgBox;
};

/// Empty while there is none.
inline Handle<GmHudlayer> MatchScreen()
{
    return GmHudlayer::m_pInst;
}
