#pragma once

#include "engine/core/Json.h"
#include "engine/ui/Panel.h"

/// Builds widget trees from layout files (docs/formats.md).
class LayoutReader {
public:
    /// Supplies the texts that a layout gives by number.
    using TextSource = std::function<std::string(int number)>;

    explicit LayoutReader(TextSource texts = {}) : m_texts(std::move(texts)) {}

    /// Null, and a recorded problem, when the file does not yield a panel.
    Panel* load(std::string_view file) const;
    /// Null when the description is not that of a widget.
    Widget* read(Json description) const;

private:
    Widget* createByType(Json description) const;
    std::string readText(Json value) const;

    TextSource m_texts;
};
