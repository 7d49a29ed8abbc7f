#pragma once

#include <litehtml.h>

/// Keeps a hostile page from exhausting the stack, the memory or the player's patience while it is laid out.
class HtmlLimits {
public:
    /// Whether the page is small and shallow enough to be handed to the layout library at all.
    static bool admitsPage(const std::string& html);
    static bool admitsStyles(std::string_view css);

    /// An element whose styling and layout count against these limits; null for the tags that hold no others.
    litehtml::element::ptr createElement(std::string_view tag, const litehtml::document::ptr& document);

    /// False once the page has taken more work than any honest one does.
    bool spend(int64_t steps) { return (m_stepsLeft -= steps) >= 0; }
    bool isExceeded() const { return m_stepsLeft < 0; }

private:
    int64_t m_stepsLeft = 5'000'000;
};
