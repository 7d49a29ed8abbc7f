#pragma once

#include <cstdint>

struct lua_State;

/// How the value at a stack index reads in C++. Any value converts, so none of these raises a script error.
namespace LuaValue {

/// 0 unless it is a number or a numeral.
double toNumber(lua_State* state, int index);
/// The number without its fraction; 0 when it does not fit.
int64_t toInteger(lua_State* state, int index);
/// A boolean as it is; anything else is true when its number is not 0.
bool toFlag(lua_State* state, int index);
/// Empty unless it is a text or a number. Lasts while the value is on the stack.
const char* toText(lua_State* state, int index);

} // namespace LuaValue
