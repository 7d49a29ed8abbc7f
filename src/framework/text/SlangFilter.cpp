/*
 * Stores the listed words in a tree with one byte per level. `match` follows a text down that tree
 * from one starting point, and `hasSlang` repeats this from each byte in turn.
 */
#include "framework/text/SlangFilter.h"

namespace {

constexpr std::string_view s_Punctuations = R"( `~!@#$%^&*()-_=+\|[{]};:'",<.>/?)";

} // namespace

size_t SlangFilter::addSlang(std::string_view word)
{
    if (word.size() > kLongestWord)
        return 0;
    // `match` skips punctuation after the first byte, so it could not follow such a word. The + 1
    // keeps 0 free for an accepted word.
    if (const size_t position = word.find_first_of(s_Punctuations); position != word.npos)
        return position + 1;

    SlangNode* node = &m_root;
    for (const char byte : word) {
        std::unique_ptr<SlangNode>& child = node->children[byte];
        if (!child)
            child = std::make_unique<SlangNode>();
        node = child.get();
    }
    node->endsWord = true;
    return 0;
}

size_t SlangFilter::match(std::string_view text) const
{
    const SlangNode* node = &m_root;
    for (size_t i = 0; i < text.size(); ++i) {
        // With "bad" listed, "b.a-d" matches and gives 5, while ".bad" gives 0, since a match may
        // not start on punctuation.
        if (i > 0 && isPunctutation(text[i]))
            continue;
        const auto child = node->children.find(text[i]);
        if (child == node->children.end())
            return 0;
        node = child->second.get();
        if (node->endsWord)
            return i + 1;
    }
    return 0;
}

bool SlangFilter::hasSlang(std::string_view text) const
{
    for (; !text.empty(); text.remove_prefix(1))
        if (match(text) > 0)
            return true;
    return false;
}

bool SlangFilter::isPunctutation(char character) const
{
    return s_Punctuations.find(character) != s_Punctuations.npos;
}
