#pragma once

#include "app/screens/Published.h"
#include "engine/scene/Layer.h"

/// The studio's logo on white.
class LogoBackdrop : public ColorLayer {
public:
    LogoBackdrop() : ColorLayer(kWhite) {}
    bool init() override;
};

/// The first screen; it gives way to the loading screen by itself.
class GmUILogoLayer final : public LogoBackdrop {
public:
    GmUILogoLayer() { scheduleUpdate(); }
    bool init() override;
    void update(float dt) override;

private:
    float m_elapsed = 0;
};

/// Stays until the sign-in of a reconnect is answered, or the connection is lost again.
class GmUIReConnectLogoLayer final : public LogoBackdrop, public Published<GmUIReConnectLogoLayer> {
public:
    bool init() override;
    void onExit() override;
};
