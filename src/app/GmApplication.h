#pragma once

#include "app/Language.h"
#include "engine/host/Application.h"
#include "engine/render/Display.h"

#include <memory>
#include <string>

class HostActivity;

/// Owns every singleton of the game, and so fixes the order in which they come and go.
class GmApplication final : public Application {
public:
    static constexpr const char* kTitle = "Tamberly";
    static constexpr Size kDesignSize = {720, 1200};
    static constexpr SurfaceFormat kSurfaceFormat = {
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

    static inline GmApplication* m_pInst = nullptr;

    /// `deviceLanguage` counts until the player chooses one.
    GmApplication(std::unique_ptr<HostActivity> host, std::string loginHost, Language deviceLanguage);
    ~GmApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// The singletons that the logo does without: texts, tables, network, sound, speech and layouts. Later calls do
    /// nothing.
    void CreateLoadingServices();

private:
    struct Singletons;

    void CreateView();
    void CreateDeviceData();
    void CreateScripting();
    void CreateUrlImageManager();
    void ConnectPlayGames();
    void StopThreads();
    void DestroySingletons();

    std::unique_ptr<HostActivity> m_host;
    std::string m_loginHost;
    Language m_deviceLanguage;
    std::unique_ptr<Singletons> m_own;
};
