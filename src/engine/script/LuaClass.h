#pragma once

#include "engine/script/LuaTable.h"
#include "engine/script/LuaValue.h"

#include <type_traits>
#include <utility>

/// The part of `LuaClass` that does not depend on the bound type.
class LuaClassBase {
protected:
    using Function = int (*)(lua_State*);

    /// Stack index 1 is the object.
    static constexpr int kFirstArgument = 2;

    LuaClassBase(lua_State* state, const char* className, const char* accessorName, Function accessor);
    void addMethod(const char* name, Function function);

    /// These two give the number of values that they return to the script.
    static int returnObject(lua_State* state, bool exists);
    static int returnFlag(lua_State* state, bool flag);
    /// Raises a script error unless the running method was called on an object of its class, and that still exists.
    /// The error unwinds the caller, which must own nothing yet.
    static void checkObject(lua_State* state, bool exists);

    template <typename Value>
    static auto argument(lua_State* state, int index)
    {
        if constexpr (std::is_same_v<Value, bool>)
            return LuaValue::toFlag(state, index);
        else if constexpr (std::is_integral_v<Value>)
            return static_cast<Value>(LuaValue::toInteger(state, index));
        else if constexpr (std::is_floating_point_v<Value>)
            return static_cast<Value>(LuaValue::toNumber(state, index));
        else if constexpr (std::is_same_v<Value, LuaTable>)
            return LuaTable(state, index);
        else
            return LuaValue::toText(state, index);
    }

private:
    lua_State* m_state;
    const char* m_className;
};

/// Shows the singleton `T::Instance()` to scripts:
///
///     LuaClass<Jukebox>(state, "Jukebox", "JukeboxInst")
///         .method<&Jukebox::Add>("Add");          // JukeboxInst():Add(1, "waltz.ogg")
///
/// A method takes integers, floats, `bool`, texts and `LuaTable`s, and returns nothing or a `bool`. The instance is
/// looked up at every call, so an object that a script has kept never dangles.
template <typename T>
class LuaClass : LuaClassBase {
public:
    /// The global function `accessorName` gives the object, or nil while there is none.
    LuaClass(lua_State* state, const char* className, const char* accessorName)
        : LuaClassBase(state, className, accessorName, access)
    {
    }

    template <auto Method>
    LuaClass& method(const char* name)
    {
        addMethod(name, [](lua_State* state) { return call(state, Method); });
        return *this;
    }

private:
    static int access(lua_State* state) { return returnObject(state, T::Instance() != nullptr); }

    template <typename Result, typename... Arguments>
    static int call(lua_State* state, Result (T::*member)(Arguments...))
    {
        checkObject(state, T::Instance() != nullptr);
        const auto invoke = [&]<int... Offset>(std::integer_sequence<int, Offset...>)
        {
            return (T::Instance()->*member)(argument<std::decay_t<Arguments>>(state, kFirstArgument + Offset)...);
        };
        constexpr std::make_integer_sequence<int, sizeof...(Arguments)> kOffsets;

        if constexpr (std::is_void_v<Result>) {
            invoke(kOffsets);
            return 0;
        } else {
            static_assert(std::is_same_v<Result, bool>);
            return returnFlag(state, invoke(kOffsets));
        }
    }
};
