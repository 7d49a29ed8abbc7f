#pragma once

#include "app/MessageBox.h"
#include "app/screens/Published.h"

/// Loads what the game needs, one step a frame, and signs the player in.
class GmUIGameLoadingLayer final : public ColorLayer, public Published<GmUIGameLoadingLayer> {
public:
    GmUIGameLoadingLayer() : ColorLayer(kBlack) {}

    bool init() override;
    void onExit() override;

    void ShowOutNetwork(bool show, bool remove);
    /// The answers to a check of a web address.
    void OnNetworkFail();
    void OnNetworkSuccess();

    void SetMessageBoxS(MsgBoxData request);
    void HideMessageBox();

private:
    void ReqLoginServerConnect();

    Handle<MessageBox> m_messageBox;
};

/// Empty while there is none.
inline Handle<GmUIGameLoadingLayer> LoadingScreen()
{
    return GmUIGameLoadingLayer::m_pInst;
}
