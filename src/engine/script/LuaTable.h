#pragma once

#include <string>
#include <vector>

struct lua_State;

/// A read-only look at a script's table; it must not outlive the interpreter. Any question may be put to it: what is
/// absent reads as 0, false or empty, and so does everything in a value that is not a table.
class LuaTable {
public:
    /// Holds on to the value at that stack index.
    LuaTable(lua_State* state, int index);
    LuaTable(LuaTable&& other) noexcept;
    ~LuaTable();

    float number(const char* key) const;
    bool flag(const char* key) const;
    std::string text(const char* key) const;
    LuaTable table(const char* key) const;

    /// The array part. Positions start at 1, as in the script.
    int length() const;
    float numberAt(int position) const;
    std::string textAt(int position) const;
    LuaTable tableAt(int position) const;
    std::vector<LuaTable> elements() const;

private:
    template <typename Key, typename Convert>
    auto read(Key key, Convert convert) const;

    lua_State* m_state;
    /// In the registry, which keeps the table from being collected.
    int m_reference;
};
