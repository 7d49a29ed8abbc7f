#pragma once

#include "app/Tags.h"
#include "framework/ui/GmUITouchGroup.h"

/// The full-screen notice that the servers cannot be reached; a tap anywhere is the way out. Every screen but the first
/// logo can host one.
class GmUINetworkOut final : public GmUITouchGroup {
public:
    enum class Mode : int32_t { ConnectionLost, ServerCheck };

    static constexpr int kTag = PopTag::kNetworkOut;
    static GmUINetworkOut* create() { return makeNode<GmUINetworkOut>(); }

    /// Gives the screen one, unless it has one.
    static void AddTo(Node& screen);
    /// Showing adds one first, since a connection can break before a new screen has entered the stage.
    static void ShowOn(Node& screen, bool show, bool remove, Mode mode = Mode::ConnectionLost);

    bool init() override;
    void ShowUI(bool show) override;

private:
    void touchNotNetwork(Widget& sender);
    void Reconnect();

    Mode m_nOutMode = Mode::ConnectionLost;
};
