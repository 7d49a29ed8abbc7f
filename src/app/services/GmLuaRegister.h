#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct lua_State;

/// The settings that any script may change through `LuaInst()`. The game reads the members directly.
class GmLuaRegister {
public:
    static constexpr float kDefaultFlipFps = 120;

    static inline GmLuaRegister* m_pInst = nullptr;
    static GmLuaRegister* Instance() { return m_pInst; }

    explicit GmLuaRegister(std::string loginHost);
    ~GmLuaRegister();

    void Initialize(lua_State* L);

    lua_State* m_pLuaState = nullptr;
    /// The login server's host.
    std::string m_strServerIp;
    bool m_bBackgroundBGM = true;
    /// Frames a second of a turning stone; always positive.
    float m_fReversiFlipFps = kDefaultFlipFps;
    /// Where `addres` goes; may be empty.
    std::function<void(const char* path, int n)> m_onAddResource;

    // Scripts may set these, but the game does not act on them.
    uint16_t m_nPort = 8799;
    int32_t m_nDefaultScene = 0;
    float m_fResolutionWidth = 720;
    float m_fResolutionHeight = 1200;
    std::array<int16_t, 2> m_userStones{-1, -1};
    std::array<int16_t, 2> m_managers{-1, -1};
    std::string m_strDistinguish;
    int32_t m_nManagerSayTest = -1;

private:
    void SetDistinguish(const char* text) { m_strDistinguish = text; }
    void EnableBackgroundBGM(bool enabled) { m_bBackgroundBGM = enabled; }
    void addres(const char* path, int n);
    void SetServerIp(const char* host, uint16_t port);
    void SetDefaultScene(int32_t scene) { m_nDefaultScene = scene; }
    void SetResolutionSize(int width, int height);
    void SetReversiFlipFps(float fps) { m_fReversiFlipFps = fps > 0 ? fps : kDefaultFlipFps; }
    void SetReversiUserStone(int16_t first, int16_t second) { m_userStones = {first, second}; }
    void SetReversiManager(int16_t first, int16_t second) { m_managers = {first, second}; }
    void SetManagerSayTest(int32_t index) { m_nManagerSayTest = index; }
    /// Accepted and ignored: the language is the player's choice.
    void SetLang(int) {}
};
