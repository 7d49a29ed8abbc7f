#pragma once

#include <map>
#include <memory>
#include <string_view>

/// Finds listed words in a text, byte for byte, even when punctuation is written between their letters.
class SlangFilter {
public:
    static constexpr size_t kLongestWord = 256;

    /// A word with punctuation is refused, and the result is then that character's position + 1. A word that is too
    /// long is ignored.
    size_t addSlang(std::string_view word);

    /// The bytes that the shortest listed word at the start of `text` takes up there; 0 when none starts there.
    size_t match(std::string_view text) const;
    bool hasSlang(std::string_view text) const;
    bool isPunctutation(char character) const;

private:
    struct SlangNode {
        std::map<char, std::unique_ptr<SlangNode>> children;
        bool endsWord = false;
    };

    SlangNode m_root;
};
