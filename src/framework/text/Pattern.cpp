/*
 * Fills a `printf`-style pattern without ever handing it to `printf` whole. `Filler` walks the
 * pattern, copies literal text and gives each valid conversion the next unused argument. Flags,
 * width and precision come from the pattern, but the letters suit the argument's real type, so a
 * wrong pattern cannot make `printf` misread a value. Mismatches gather in `m_matched` and lead to
 * one report at the end, after the text has been built.
 */
#include "framework/text/Pattern.h"

#include "engine/core/Problems.h"
#include "framework/text/Format.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

constexpr std::string_view kDigits = "0123456789";
/// Of a width or a precision, so that no pattern can ask for a huge text.
constexpr size_t kMostDigits = 2;

enum class Kind { Integer, Number, Text };

struct Conversion {
    std::string_view written;
    /// From the '%' to the end of the precision.
    std::string style;
    Kind kind;
};

size_t skip(std::string_view text, size_t from, std::string_view characters, size_t most = std::string_view::npos)
{
    // `from` may equal the text's size but not exceed it, or `end - from` would wrap.
    const size_t end = std::min(text.find_first_not_of(characters, from), text.size());
    return from + std::min(end - from, most);
}

std::optional<Kind> kindOf(char letter)
{
    if (letter == 'd' || letter == 'i' || letter == 'u')
        return Kind::Integer;
    if (letter == 'f')
        return Kind::Number;
    if (letter == 's')
        return Kind::Text;
    return std::nullopt;
}

/// `text` starts with '%'. The space is no flag here, or "50% done" would hold a conversion.
std::optional<Conversion> parseConversion(std::string_view text)
{
    // In "%-08.2f" the flags end at 3, the width at 4 and the precision at 6, which leaves the
    // style "%-08.2" and the letter 'f'. In "%123d" the width stops after two digits, so '3'
    // stands where the letter should be and nothing is converted.
    size_t styleEnd = skip(text, skip(text, 1, "-+0"), kDigits, kMostDigits);
    if (text.substr(styleEnd).starts_with('.'))
        styleEnd = skip(text, styleEnd + 1, kDigits, kMostDigits);
    // The length letters are left out of the style, because `show` supplies its own.
    const size_t letter = skip(text, styleEnd, "hl");
    const std::optional<Kind> kind = letter < text.size() ? kindOf(text[letter]) : std::nullopt;
    if (!kind)
        return std::nullopt;
    return Conversion{text.substr(0, letter + 1), std::string(text.substr(0, styleEnd)), *kind};
}

class Filler {
public:
    explicit Filler(std::span<const PatternArgument> arguments) : m_unused(arguments) {}

    std::string fill(std::string_view pattern)
    {
        // Both calls use at least one character, so the loop ends.
        while (!pattern.empty())
            pattern.remove_prefix(pattern.starts_with('%') ? addConversion(pattern) : addLiteral(pattern));
        // Moves the text out, so a `Filler` serves for one pattern.
        return std::move(m_text);
    }

    bool matched(SpareArguments spare) const
    {
        return m_matched && (m_unused.empty() || spare == SpareArguments::Allowed);
    }

private:
    /// These two give the length of what they have used.
    size_t addLiteral(std::string_view pattern)
    {
        const std::string_view literal = pattern.substr(0, pattern.find('%'));
        m_text += literal;
        return literal.size();
    }

    size_t addConversion(std::string_view pattern)
    {
        if (pattern.starts_with("%%")) {
            m_text += '%';
            return 2;
        }
        const std::optional<Conversion> conversion = parseConversion(pattern);
        if (!conversion || m_unused.empty()) {
            // Only the '%' is used up here, and the rest follows as literal text. "%d" without a
            // value thus appears as "%d", and no argument is spent.
            m_matched = false;
            m_text += '%';
            return 1;
        }
        // The type held by the variant picks the `show` overload.
        m_text += std::visit([&](auto value) { return show(*conversion, value); }, m_unused.front().value);
        m_unused = m_unused.subspan(1);
        return conversion->written.size();
    }

    std::string show(const Conversion& conversion, int64_t value)
    {
        return print(conversion, Kind::Integer, "lld", static_cast<long long>(value));
    }

    std::string show(const Conversion& conversion, double value)
    {
        return print(conversion, Kind::Number, conversion.kind == Kind::Number ? "f" : "g", value);
    }

    std::string show(const Conversion& conversion, std::string_view value)
    {
        // The copy adds the terminator that "%s" needs and a view may lack; it lives until `print`
        // returns.
        return print(conversion, Kind::Text, "s", std::string(value).c_str());
    }

    /// The value's own type chooses the letters, never the pattern.
    std::string print(const Conversion& conversion, Kind kind, const char* letters, auto value)
    {
        const bool fits = conversion.kind == kind;
        m_matched = m_matched && fits;
        // On a mismatch the style is dropped as well: "%.2f" with the integer 3 is printed through
        // "%lld" as "3".
        return format(((fits ? conversion.style : "%") + letters).c_str(), value);
    }

    std::span<const PatternArgument> m_unused;
    std::string m_text;
    bool m_matched = true;
};

} // namespace

std::string fillPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments,
                        SpareArguments spare)
{
    Filler filler(arguments);
    std::string text = filler.fill(pattern);
    // Must come after `fill`, which uses up the arguments and notes the mismatches.
    if (!filler.matched(spare))
        Problems::report("the text \"%s\" does not match its arguments", std::string(pattern).c_str());
    return text;
}
