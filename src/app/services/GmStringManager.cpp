/*
 * Loads one language's numbered texts by running a Lua script that calls `add`, and looks them up
 * for `textOf`.
 */
#include "app/services/GmStringManager.h"

#include "engine/core/Problems.h"
#include "engine/script/LuaClass.h"
#include "engine/script/LuaState.h"
#include "framework/text/Format.h"

GmStringManager::~GmStringManager()
{
    if (m_pInst == this)
        m_pInst = nullptr;
}

void GmStringManager::Initialize(lua_State* L, Language language)
{
    LuaClass<GmStringManager>(L, "GmStringManager", "StringInst").method<&GmStringManager::add>("add");
    // Emptied before the script runs, so no text of the former language survives where the new one
    // lacks it.
    m_texts.clear();
    Lua::runFile(L, format("table/stringtable_%s.lua", fileSuffix(language)));
}

void GmStringManager::Finalize()
{
    m_texts.clear();
}

void GmStringManager::add(int number, const char* text)
{
    m_texts[number] = text;
}

const std::string& GmStringManager::Find(Text text)
{
    // A missing number is stored as an empty text, so it is reported once rather than at every
    // lookup, until the table is cleared.
    const auto [entry, wasAbsent] = m_texts.try_emplace(static_cast<int>(text));
    if (wasAbsent)
        Problems::report("there is no text %d", entry->first);
    return entry->second;
}

const std::string& textOf(Text text)
{
    // Static, because the function returns a reference to it.
    static const std::string kEmpty;
    return GmStringManager::m_pInst ? GmStringManager::m_pInst->Find(text) : kEmpty;
}
