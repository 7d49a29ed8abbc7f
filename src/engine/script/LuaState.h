#pragma once

#include <memory>
#include <string_view>

struct lua_State;

/// An interpreter whose scripts have the math and os libraries and nothing else. Rendering thread only.
class LuaState {
public:
    LuaState();

    lua_State* get() const { return m_state.get(); }

private:
    std::unique_ptr<lua_State, void (*)(lua_State*)> m_state;
};

/// Only source text is run. An error stops the script, keeps what it has done so far, and is recorded as a problem
/// with the script's name and the line; the result is then false.
namespace Lua {

/// A file of the package.
bool runFile(lua_State* state, std::string_view name);
bool runChunk(lua_State* state, std::string_view source, std::string_view name = "chunk");

} // namespace Lua
