/*
 * Exposes a set of game settings to Lua as the class `GmLuaRegister`, reached through `LuaInst`.
 * Script calls land in setters that mostly just store a value, for the game to read from the
 * members. `addres` is different: it passes its arguments straight on to a callback.
 */
#include "app/services/GmLuaRegister.h"

#include "engine/script/LuaClass.h"

GmLuaRegister::GmLuaRegister(std::string loginHost) : m_strServerIp(std::move(loginHost)) {}

GmLuaRegister::~GmLuaRegister()
{
    // Destroying an instance that the pointer does not name leaves the pointer alone.
    if (m_pInst == this)
        m_pInst = nullptr;
}

void GmLuaRegister::Initialize(lua_State* L)
{
    m_pLuaState = L;
    LuaClass<GmLuaRegister>(L, "GmLuaRegister", "LuaInst")
        .method<&GmLuaRegister::SetDistinguish>("SetDistinguish")
        .method<&GmLuaRegister::EnableBackgroundBGM>("EnableBackgroundBGM")
        .method<&GmLuaRegister::addres>("addres")
        .method<&GmLuaRegister::SetServerIp>("SetServerIp")
        .method<&GmLuaRegister::SetDefaultScene>("SetDefaultScene")
        .method<&GmLuaRegister::SetResolutionSize>("SetResolutionSize")
        .method<&GmLuaRegister::SetReversiFlipFps>("SetReversiFlipFps")
        .method<&GmLuaRegister::SetReversiUserStone>("SetReversiUserStone")
        .method<&GmLuaRegister::SetReversiManager>("SetReversiManager")
        .method<&GmLuaRegister::SetManagerSayTest>("SetManagerSayTest")
        .method<&GmLuaRegister::SetLang>("SetLang");
}

void GmLuaRegister::addres(const char* path, int n)
{
    // Calling an empty `std::function` throws, so without a receiver the script's call is dropped.
    if (m_onAddResource)
        m_onAddResource(path, n);
}

void GmLuaRegister::SetServerIp(const char* host, uint16_t port)
{
    m_strServerIp = host;
    m_nPort = port;
}

void GmLuaRegister::SetResolutionSize(int width, int height)
{
    m_fResolutionWidth = static_cast<float>(width);
    m_fResolutionHeight = static_cast<float>(height);
}
