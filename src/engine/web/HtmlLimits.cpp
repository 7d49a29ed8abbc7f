/*
 * Decides whether a page or style sheet may reach litehtml, and supplies elements that charge
 * their work to a shared budget. A page passes cheap character counts first, then a trial parse
 * with capped memory, then a walk that bounds depth and node count. Afterwards createElement wraps
 * the library's element classes in Metered, whose overrides draw on the one HtmlLimits object they
 * refer to, so that object must outlive the elements.
 */
#include "engine/web/HtmlLimits.h"

#include <el_anchor.h>
#include <el_body.h>
#include <el_div.h>
#include <el_font.h>
#include <el_para.h>
#include <el_table.h>
#include <el_td.h>
#include <el_tr.h>
#include <gumbo.h>

#include <csetjmp>
#include <memory_resource>

namespace {

constexpr int kMostTags = 4000;
// Comes to 12000, which leaves room for text nodes and for elements that the parser adds on its
// own.
constexpr int kMostNodes = 3 * kMostTags;
constexpr int kGreatestDepth = 48;
constexpr long kWidestSpan = 32;
constexpr int kStepsOfLayout = 100;
constexpr int kMostAtRules = 256;
constexpr int kMostBrackets = 2000;
constexpr size_t kMostParserBytes = 32 << 20;

/// Misnested tags multiply as they are mended. The parser is C and cannot be told to stop, so its allocator jumps out.
class TrialParser {
public:
    /// Null when the page takes too much memory. The result goes with the parser.
    const GumboOutput* parse(const char* html)
    {
        GumboOptions options = kGumboDefaultOptions;
        options.allocator = allocate;
        // Freeing does nothing, so blocks that the parser has given back still count towards the
        // cap until the TrialParser is destroyed.
        options.deallocator = [](void* /*parser*/, void* /*memory*/) {};
        options.userdata = this;
        options.max_errors = 0;
        // Gives 0 on the first pass. When allocate jumps, control comes back here with 1 and the
        // half-built tree is dropped. It has to precede the parse, and this frame must still be
        // active when the jump happens.
        if (setjmp(m_wayOut) != 0)
            return nullptr;
        return gumbo_parse_with_options(&options, html, std::strlen(html));
    }

private:
    static void* allocate(void* parser, size_t bytes)
    {
        auto& self = *static_cast<TrialParser*>(parser);
        // Counts the request before serving it, so the block that would cross 32 MiB is never
        // allocated. The total is not reset, hence one TrialParser per page.
        if ((self.m_bytes += bytes) > kMostParserBytes)
            std::longjmp(self.m_wayOut, 1);
        return self.m_memory.allocate(bytes);
    }

    std::pmr::monotonic_buffer_resource m_memory;
    size_t m_bytes = 0;
    std::jmp_buf m_wayOut;
};

// Walks the tree depth first. The depth goes down by value along each branch, while nodesLeft is
// shared by reference across the whole tree. Starting from 48, a node 48 levels below the root
// still passes and its child does not, which also bounds this function's own recursion.
bool fitsWithin(const GumboNode& node, int depth, int& nodesLeft)
{
    if (depth < 0 || --nodesLeft < 0)
        return false;
    // The node's data is a union, so the type has to be checked before v.element is read. A text
    // node has already been counted by now.
    if (node.type != GUMBO_NODE_ELEMENT)
        return true;
    const GumboVector& children = node.v.element.children;
    return std::all_of(children.data, children.data + children.length, [&](const void* child) {
        return fitsWithin(*static_cast<const GumboNode*>(child), depth - 1, nodesLeft);
    });
}

/// Nested tables and long selectors take exponential time, and each spanned cell takes memory.
template <class Element>
class Metered final : public Element {
public:
    Metered(const litehtml::document::ptr& document, HtmlLimits& limits) : Element(document), m_limits(limits) {}

    int render(int x, int y, int width, bool secondPass) override
    {
        // At 100 steps a call, the budget of 5,000,000 covers at most 50,000 renders. Once it is
        // overspent, each further call returns 0 without descending, so the remaining layout ends
        // quickly.
        return m_limits.spend(kStepsOfLayout) ? Element::render(x, y, width, secondPass) : 0;
    }

    using Element::select;
    int select(const litehtml::css_selector& selector, bool pseudo) override
    {
        return m_limits.spend(1) ? Element::select(selector, pseudo) : litehtml::select_no_match;
    }

    // Rewrites attributes such as colspan and rowspan before the element sees them: "500" becomes
    // "32", while "0" and text without a leading number become "1".
    void set_attr(const char* name, const char* value) override
    {
        if (!std::string_view(name).ends_with("span"))
            return Element::set_attr(name, value);
        Element::set_attr(name, std::to_string(std::clamp(std::strtol(value, nullptr, 10), 1L, kWidestSpan)).c_str());
    }

private:
    HtmlLimits& m_limits;
};

template <class Element>
litehtml::element::ptr metered(const litehtml::document::ptr& document, HtmlLimits& limits)
{
    return std::make_shared<Metered<Element>>(document, limits);
}

// Each instance of metered has the same signature, which lets one table hold them all. Both "td"
// and "th" map to el_td.
constexpr std::pair<std::string_view, decltype(&metered<litehtml::html_tag>)> kSpecialTags[] = {
    {"a", metered<litehtml::el_anchor>},  {"body", metered<litehtml::el_body>}, {"div", metered<litehtml::el_div>},
    {"font", metered<litehtml::el_font>}, {"p", metered<litehtml::el_para>},    {"table", metered<litehtml::el_table>},
    {"td", metered<litehtml::el_td>},     {"th", metered<litehtml::el_td>},     {"tr", metered<litehtml::el_tr>},
};

constexpr std::string_view kLeafTags[] = {"base", "br", "img", "link", "script", "style", "title"};

} // namespace

bool HtmlLimits::admitsPage(const std::string& html)
{
    // Runs before the parse because counting is cheap. Closing tags contain '<' too, so they use
    // up the 4000 as well. The style check sees the whole page, and with it any styles written
    // inline.
    if (std::ranges::count(html, '<') > kMostTags || !admitsStyles(html))
        return false;
    TrialParser parser;
    const GumboOutput* parsed = parser.parse(html.c_str());
    int nodesLeft = kMostNodes;
    return parsed && fitsWithin(*parsed->root, kGreatestDepth, nodesLeft);
}

bool HtmlLimits::admitsStyles(std::string_view css)
{
    // Both nest, and the library recurses into them.
    return std::ranges::count(css, '@') <= kMostAtRules && std::ranges::count(css, '(') <= kMostBrackets;
}

litehtml::element::ptr HtmlLimits::createElement(std::string_view tag, const litehtml::document::ptr& document)
{
    for (const auto& [name, create] : kSpecialTags)
        if (name == tag)
            return create(document, *this);
    // A nonzero count means a leaf tag and gives null. Any other tag without a class of its own
    // becomes a metered html_tag.
    return std::ranges::count(kLeafTags, tag) ? nullptr : metered<litehtml::html_tag>(document, *this);
}
