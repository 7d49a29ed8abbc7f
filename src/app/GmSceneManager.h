#pragma once

#include <cstdint>

enum class ESceneType : int32_t { ReconnectLogo = -2, Logo, Loading, Lobby, Match };

/// Chooses the one running screen.
class GmSceneManager {
public:
    static inline GmSceneManager* m_pInst = nullptr;

    ~GmSceneManager();

    /// Shows the logo and installs the frame hook.
    void Initialize();

    /// The screen asked for last; it may not be on stage yet.
    ESceneType GetScene() const { return m_scene; }
    /// The new screen exists, and has published itself, when this returns; the old one leaves before the next updates.
    /// Asking for the current one does nothing.
    void ChangeScene(ESceneType type);
    /// Quits the application.
    static void TermimateProcess();

private:
    ESceneType m_scene = ESceneType::ReconnectLogo;
};

/// Runs before every frame's updates: the one place where packets reach the game.
void UpdateFrame();
