#pragma once

/// What the engine calls of a game. Constructing it opens the user defaults, so the data folder is set before; its
/// destruction leaves the engine as it was before the launch.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Gives the director its view and its first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};
