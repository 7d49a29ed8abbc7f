/*
 * Converts values on the interpreter's stack leniently, with a default for what does not fit.
 */
#include "engine/script/LuaValue.h"

#include <lua.hpp>

double LuaValue::toNumber(lua_State* state, int index)
{
    return lua_tonumber(state, index);
}

int64_t LuaValue::toInteger(lua_State* state, int index)
{
    constexpr double kLimit = 0x1p63;
    const double number = toNumber(state, index);
    // -2^63 fits but 2^63 does not; NaN fails both comparisons and gives 0.
    return number >= -kLimit && number < kLimit ? static_cast<int64_t>(number) : 0;
}

bool LuaValue::toFlag(lua_State* state, int index)
{
    return lua_isboolean(state, index) ? lua_toboolean(state, index) != 0 : toNumber(state, index) != 0;
}

const char* LuaValue::toText(lua_State* state, int index)
{
    const char* text = lua_tostring(state, index);
    return text ? text : "";
}
