/*
 * Pins a script's table in the registry and reads it through the interpreter's stack. Each read
 * pushes the table, looks up the key, converts the value and restores the stack, so reads may
 * nest. A value that is not a table is replaced by a new empty one, which spares the readers any
 * check.
 */
#include "engine/script/LuaTable.h"

#include "engine/script/LuaValue.h"

#include <lua.hpp>

#include <utility>

namespace {

void pushKey(lua_State* state, const char* name)
{
    lua_pushstring(state, name);
}

void pushKey(lua_State* state, int position)
{
    lua_pushinteger(state, position);
}

std::string toString(lua_State* state, int index)
{
    // The copy is made here because the text lasts only until read() pops its value.
    return LuaValue::toText(state, index);
}

LuaTable toTable(lua_State* state, int index)
{
    return {state, index};
}

} // namespace

LuaTable::LuaTable(lua_State* state, int index) : m_state(state)
{
    if (lua_istable(state, index))
        lua_pushvalue(state, index);
    else
        lua_newtable(state);
    // luaL_ref pops the table that was pushed above, so the stack ends as it began.
    m_reference = luaL_ref(state, LUA_REGISTRYINDEX);
}

// The moved-from object keeps LUA_NOREF, which luaL_unref ignores, so the table is released only
// once.
LuaTable::LuaTable(LuaTable&& other) noexcept
    : m_state(other.m_state), m_reference(std::exchange(other.m_reference, LUA_NOREF))
{
}

LuaTable::~LuaTable()
{
    luaL_unref(m_state, LUA_REGISTRYINDEX, m_reference);
}

/// Raw access runs no script code, so it cannot raise an error.
template <typename Key, typename Convert>
auto LuaTable::read(Key key, Convert convert) const
{
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_reference);
    pushKey(m_state, key);
    // The value takes the key's place, which leaves two entries to pop: the table and the value.
    lua_rawget(m_state, -2);
    auto value = convert(m_state, -1);
    lua_pop(m_state, 2);
    return value;
}

float LuaTable::number(const char* key) const
{
    return static_cast<float>(read(key, LuaValue::toNumber));
}

bool LuaTable::flag(const char* key) const
{
    return read(key, LuaValue::toFlag);
}

std::string LuaTable::text(const char* key) const
{
    return read(key, toString);
}

LuaTable LuaTable::table(const char* key) const
{
    return read(key, toTable);
}

int LuaTable::length() const
{
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_reference);
    const size_t length = lua_objlen(m_state, -1);
    lua_pop(m_state, 1);
    return static_cast<int>(length);
}

float LuaTable::numberAt(int position) const
{
    return static_cast<float>(read(position, LuaValue::toNumber));
}

std::string LuaTable::textAt(int position) const
{
    return read(position, toString);
}

LuaTable LuaTable::tableAt(int position) const
{
    return read(position, toTable);
}

std::vector<LuaTable> LuaTable::elements() const
{
    std::vector<LuaTable> elements;
    // Elements that are not tables come out as empty ones, so the positions still match.
    for (int position = 1, last = length(); position <= last; ++position)
        elements.push_back(tableAt(position));
    return elements;
}
