#pragma once

#include "app/Language.h"
#include "framework/text/Pattern.h"

#include <map>
#include <string>

struct lua_State;
enum class Text : int;

/// The numbered screen texts of one language, which a script of the package fills in. Rendering thread only.
class GmStringManager {
public:
    static inline GmStringManager* m_pInst = nullptr;
    static GmStringManager* Instance() { return m_pInst; }

    ~GmStringManager();

    void Initialize(lua_State* L, Language language);
    void Finalize();

    void add(int number, const char* text);
    /// A number without a text is recorded as a problem, and reads as empty.
    const std::string& Find(Text text);

private:
    std::map<int, std::string> m_texts;
};

/// Lasts until the table is emptied; empty while there is none.
const std::string& textOf(Text text);

/// A numbered text with its conversions filled in from integers, floating-point numbers and strings. A text that does
/// not match its arguments is recorded as a problem, and can do no harm.
template <typename... Arguments>
std::string formatText(Text text, const Arguments&... arguments)
{
    return fillPattern(textOf(text), {arguments...}, SpareArguments::AreAProblem);
}

/// The same for a pattern from a data table. One call serves all its rows, so a row need not use every argument.
template <typename... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments)
{
    return fillPattern(pattern, {arguments...}, SpareArguments::Allowed);
}
