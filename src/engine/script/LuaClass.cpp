/*
 * Binds a C++ class to scripts through a metatable that is registered under the class name and
 * holds the methods. Every closure carries that metatable and the name as upvalues, so the static
 * helpers need no other state. The object that a script gets is an empty userdata, recognised by
 * its metatable alone.
 */
#include "engine/script/LuaClass.h"

#include <lua.hpp>

namespace {

/// What the accessor and every method carry with them.
constexpr int kMetatable = lua_upvalueindex(1);
constexpr int kClassName = lua_upvalueindex(2);

void pushClosure(lua_State* state, const char* className, lua_CFunction function)
{
    luaL_getmetatable(state, className);
    lua_pushstring(state, className);
    lua_pushcclosure(state, function, 2);
}

// Compares metatables by identity and leaves the stack as it was; lua_getmetatable pushes nothing
// when it fails.
bool isCalledOnObject(lua_State* state)
{
    if (!lua_isuserdata(state, 1) || !lua_getmetatable(state, 1))
        return false;
    const bool sameClass = lua_rawequal(state, -1, kMetatable);
    lua_pop(state, 1);
    return sameClass;
}

} // namespace

LuaClassBase::LuaClassBase(lua_State* state, const char* className, const char* accessorName, Function accessor)
    : m_state(state), m_className(className)
{
    // Binding the same name again finds the existing metatable, so its methods stay.
    luaL_newmetatable(state, className);
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index"); // The metatable holds the methods itself.
    lua_pop(state, 1);

    pushClosure(state, className, accessor);
    lua_setglobal(state, accessorName);
}

void LuaClassBase::addMethod(const char* name, Function function)
{
    luaL_getmetatable(m_state, m_className);
    pushClosure(m_state, m_className, function);
    lua_setfield(m_state, -2, name);
    lua_pop(m_state, 1);
}

int LuaClassBase::returnObject(lua_State* state, bool exists)
{
    if (exists) {
        lua_newuserdata(state, 0);
        lua_pushvalue(state, kMetatable);
        lua_setmetatable(state, -2);
    } else {
        lua_pushnil(state);
    }
    return 1;
}

int LuaClassBase::returnFlag(lua_State* state, bool flag)
{
    lua_pushboolean(state, flag);
    return 1;
}

void LuaClassBase::checkObject(lua_State* state, bool exists)
{
    // luaL_error does not return, so the existence check runs only for a proper call.
    if (!isCalledOnObject(state))
        luaL_error(state, "method called without its %s: write ':' instead of '.'", lua_tostring(state, kClassName));
    if (!exists)
        luaL_error(state, "the %s no longer exists", lua_tostring(state, kClassName));
}
