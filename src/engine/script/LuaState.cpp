/*
 * Sets up an interpreter with two libraries and runs source text in it, from a string or a file.
 * Loading and running both hand an error back as one value on the stack, which becomes a recorded
 * problem.
 */
#include "engine/script/LuaState.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"

#include <lua.hpp>

#include <cstdlib>

namespace {

/// The interpreter does not verify byte code, so a damaged precompiled chunk could corrupt memory.
constexpr const char* kSourceTextOnly = "t";

void openLibrary(lua_State* state, lua_CFunction open, const char* name)
{
    // Openers are Lua functions that take the library's name, so they are called through the
    // interpreter.
    lua_pushcfunction(state, open);
    lua_pushstring(state, name);
    lua_call(state, 1, 0);
}

/// Takes the error off the stack. Most messages begin with the script's name already.
void reportError(lua_State* state, const std::string& name)
{
    // A script may raise any value, such as a table, which has no text.
    const char* message = lua_isstring(state, -1) ? lua_tostring(state, -1) : "unknown error";
    if (std::string_view(message).starts_with(name))
        Problems::report("%s", message);
    else
        Problems::report("%s: %s", name.c_str(), message);
    // The message belongs to the value on the stack, so the pop comes last.
    lua_pop(state, 1);
}

} // namespace

LuaState::LuaState() : m_state(luaL_newstate(), lua_close)
{
    if (!m_state) {
        logLine("no memory for the script interpreter");
        std::abort();
    }
    openLibrary(get(), luaopen_math, LUA_MATHLIBNAME);
    openLibrary(get(), luaopen_os, LUA_OSLIBNAME);
}

bool Lua::runFile(lua_State* state, std::string_view name)
{
    const std::optional<std::string> source = Files::read(name);
    return source && runChunk(state, *source, name);
}

bool Lua::runChunk(lua_State* state, std::string_view source, std::string_view name)
{
    // The '@' marks a file name, which makes messages begin with it and the line.
    const std::string fileName = '@' + std::string(name);
    const bool ran = luaL_loadbufferx(state, source.data(), source.size(), fileName.c_str(), kSourceTextOnly) == 0 &&
                     lua_pcall(state, 0, 0, 0) == 0;
    if (!ran)
        reportError(state, std::string(name));
    return ran;
}
