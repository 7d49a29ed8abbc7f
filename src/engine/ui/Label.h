#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Widget.h"

struct BitmapFont;
class Sprite;

/// A widget that shows a text.
class TextWidget : public Widget {
public:
    static constexpr const char* kKind = "text";

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

protected:
    virtual void textChanged() = 0;

private:
    std::string m_text;
};

/// TrueType text in the node's colour. It takes the size of its text until it is given one; then the text wraps
/// inside that area and shrinks to fit, and a text that still does not fit is recorded as a problem.
class Label : public TextWidget {
public:
    static constexpr const char* kKind = "label";
    static constexpr Vec2 kShadowOffset = {2, -2};

    Label() = default;
    Label(const Label& original);
    static Label* create(std::string_view text = {}, float fontSize = TextStyle().fontSize);

    void setSize(Size area) override;
    /// Switches between the size of the text and the area last given.
    void setAutoSize(bool autoSize);

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setShadow(Color color, Vec2 offset = kShadowOffset);
    /// Transparent when there is none.
    Color shadowColor() const { return m_shadowColor; }
    void setOutline(Color color, float width);

    /// Laid out, if that was still due.
    TextBlock& block();

protected:
    Widget* cloneAlone() const override { return makeNode<Label>(*this); }
    void draw(Canvas& canvas, const Brush& brush) override;
    void textChanged() override;

private:
    bool hasArea() const { return m_area && !m_autoSize; }

    TextStyle m_style;
    std::optional<Size> m_area;
    bool m_autoSize = false;
    Color m_shadowColor = kTransparent;
    Vec2 m_shadowOffset;
    Color m_outlineColor = kTransparent;
    TextBlock m_block;
    bool m_stale = false;
};

/// One line in a bitmap font, with a sprite for each letter, behind any other children. It takes the size of its text
/// until it is given one; then the text stands about the anchor.
class BitmapLabel : public TextWidget {
public:
    static constexpr const char* kKind = "digits";

    BitmapLabel() { setCascadeColor(true); }
    BitmapLabel(const BitmapLabel& original);
    static BitmapLabel* create(std::string_view text, const std::string& fontFile);

    void setSize(Size area) override;
    void setFont(const std::string& fontFile);
    /// The sprite of that letter, a child of the label; null beyond the text. A sprite stays when the text changes,
    /// with its scale and its actions.
    Sprite* letter(size_t index) const;

protected:
    Widget* cloneAlone() const override { return makeNode<BitmapLabel>(*this); }
    void textChanged() override;

private:
    Sprite& spriteFor(size_t index);

    const BitmapFont* m_font = nullptr;
    std::optional<Size> m_area;
    std::vector<Ref<Node>> m_sprites;
    size_t m_letterCount = 0;
};
