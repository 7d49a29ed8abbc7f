#pragma once

#include "app/MessageBox.h"
#include "app/screens/Published.h"

/// The lobby. One class spread over files by topic, with its members grouped the same way.
class GmUIMainLayer final : public Layer, public Published<GmUIMainLayer> {
public:
    bool init() override;
    void onExit() override;

    void ShowWaitPop(bool show);

    void ShowMessageBoxS(MsgBoxData request);
    void HideMessageBox();

private:
    Handle<MessageBox> m_messageBox;
};

/// Empty while there is none.
inline Handle<GmUIMainLayer> Lobby()
{
    return GmUIMainLayer::m_pInst;
}
