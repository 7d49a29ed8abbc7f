#pragma once

#include "app/screens/Published.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string_view>

/// The studio's logo on white.
class LogoBackdrop : public ColorLayer {
public:
    LogoBackdrop() : ColorLayer(kWhite) {}
    bool init() override;
};

/// The first screen; it gives way to the loading screen by itself.
class GmUILogoLayer final : public LogoBackdrop {
public:
    /// Whose pictures are decoded while the logo shows, whether a screen needs them or not.
    static constexpr std::array<std::string_view, 2> kPictureFolders = {"images", "ui_reversi/data"};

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
