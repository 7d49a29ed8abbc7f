#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// A value for one conversion of a pattern. It only looks at a text, which must outlive it.
struct PatternArgument {
    PatternArgument(std::integral auto integer) : value(static_cast<int64_t>(integer)) {}
    PatternArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    PatternArgument(const std::string& text) : value(std::string_view(text)) {}
    PatternArgument(std::string_view text) : value(text) {}
    PatternArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<int64_t, double, std::string_view> value;
};

/// Whether a pattern may leave its last arguments unused.
enum class SpareArguments { Allowed, AreAProblem };

/// `printf` for patterns that come from the package and so cannot be checked by the compiler. It knows %d, %i, %u, %f,
/// %s and %%, with flags, width and precision; the length (%lld) is the argument's own. What does not match is recorded
/// as a problem and shown as well as can be: a value in its natural form, a conversion without a value as written.
std::string fillPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments,
                        SpareArguments spare);
