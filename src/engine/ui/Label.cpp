/*
 * Shows text in two ways: Label through a TextBlock, BitmapLabel through one child sprite per
 * letter. Setters that affect the layout store their value and call textChanged. BitmapLabel then
 * places its sprites at once, while Label marks its block stale and leaves the work to block(),
 * which lays out at most once per change however often it is called. A Label without an area needs
 * that result immediately, as its node size comes from it.
 */
#include "engine/ui/Label.h"

#include "engine/core/MainThread.h"
#include "engine/core/Problems.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"

void TextWidget::setText(std::string_view text)
{
    if (m_text == text)
        return;
    m_text = text;
    textChanged();
}

Label::Label(const Label& original)
    : TextWidget(original), m_style(original.m_style), m_area(original.m_area), m_autoSize(original.m_autoSize),
      m_shadowColor(original.m_shadowColor), m_shadowOffset(original.m_shadowOffset),
      m_outlineColor(original.m_outlineColor)
{
    // The laid-out block is not copied, so it has to be made anew from the copied text and style.
    Label::textChanged();
}

Label* Label::create(std::string_view text, float fontSize)
{
    Label* label = makeNode<Label>();
    label->setFontSize(fontSize);
    label->setText(text);
    return label;
}

// Only stores the area; the node itself gets its size in textChanged, which setAutoSize calls.
void Label::setSize(Size area)
{
    m_area = area;
    setAutoSize(false);
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    textChanged();
}

void Label::setStyle(const TextStyle& style)
{
    m_style = style;
    textChanged();
}

void Label::setFontSize(float size)
{
    m_style.fontSize = size;
    textChanged();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    m_style.align = horizontal;
    m_style.valign = vertical;
    textChanged();
}

// The shadow is applied while drawing and changes no measurement, so no new layout is needed.
void Label::setShadow(Color color, Vec2 offset)
{
    m_shadowColor = color;
    m_shadowOffset = offset;
}

void Label::setOutline(Color color, float width)
{
    m_outlineColor = color;
    m_style.outlineWidth = width;
    // The block keeps its own copy of the outline width, which only a new layout updates.
    textChanged();
}

// Only the change that turns the block stale posts a task, so several setters in a row share one
// layout. The task holds a reference, which keeps the label alive until it runs. An empty text is
// laid out at once.
void Label::textChanged()
{
    // Whether a text fits its area is judged only when all of this frame's changes are in, drawn or not.
    if (!std::exchange(m_stale, true) && hasArea() && !text().empty())
        MainThread::post([self = Ref<Label>(this)] { self->block(); });
    else if (text().empty())
        block();
    // With an area the block can stay stale here; without one, block() lays out now.
    Node::setSize(hasArea() ? *m_area : block().size());
}

TextBlock& Label::block()
{
    // The flag is cleared before the layout, so a text that does not fit is reported once per
    // layout and not at every draw.
    if (!std::exchange(m_stale, false))
        return m_block;
    m_block.layOut(text(), m_style, hasArea() ? m_area : std::nullopt);
    if (!m_block.fits())
        Problems::report("\"%s\" does not fit in the label \"%s\" of \"%s\"", text().c_str(), name().c_str(),
                         parent() ? parent()->name().c_str() : "");
    return m_block;
}

void Label::draw(Canvas& canvas, const Brush& brush)
{
    // The label's colour is meant for the letters alone: background, shadow and outline start from
    // white and keep just the alpha, so they still fade along.
    const Brush untinted = {brush.transform, kWhite.withAlpha(brush.color.a), brush.blend};
    const bool outlined = m_style.outlineWidth > 0;
    Widget::draw(canvas, untinted);

    const Brush shadow = untinted.tinted(m_shadowColor).shifted(m_shadowOffset);
    // An outlined text casts the shadow of its fattened shape. The outline must come before the
    // letters, which would otherwise be covered by it.
    if (outlined) {
        block().drawOutline(canvas, shadow);
        block().drawOutline(canvas, untinted.tinted(m_outlineColor));
    } else {
        block().draw(canvas, shadow);
    }
    block().draw(canvas, brush);
}

BitmapLabel::BitmapLabel(const BitmapLabel& original)
    : TextWidget(original), m_font(original.m_font), m_area(original.m_area)
{
    BitmapLabel::textChanged();
}

BitmapLabel* BitmapLabel::create(std::string_view text, const std::string& fontFile)
{
    auto* label = makeNode<BitmapLabel>();
    label->setFont(fontFile);
    label->setText(text);
    return label;
}

void BitmapLabel::setSize(Size area)
{
    m_area = area;
    // Needed although textChanged sets the size too, because that returns early while there is no
    // font.
    Node::setSize(area);
    textChanged();
}

void BitmapLabel::setFont(const std::string& fontFile)
{
    m_font = BitmapFont::get(fontFile);
    textChanged();
}

Sprite* BitmapLabel::letter(size_t index) const
{
    // Sprites from m_letterCount on are hidden spares from a longer text.
    return index < m_letterCount ? static_cast<Sprite*>(m_sprites[index].get()) : nullptr;
}

Sprite& BitmapLabel::spriteFor(size_t index)
{
    // Grows by one sprite at a time, so `index` must not exceed the number of sprites.
    if (index == m_sprites.size())
        addChild(m_sprites.emplace_back(Sprite::create()), -1);
    return static_cast<Sprite&>(*m_sprites[index]);
}

void BitmapLabel::textChanged()
{
    if (!m_font)
        return;

    float pen = 0;
    m_letterCount = 0;
    for (std::string_view rest = text(); !rest.empty();) {
        const char32_t character = Utf8::takeFirst(rest);
        const auto entry = m_font->letters.find(character);
        if (entry == m_font->letters.end()) {
            Problems::report("%s: no glyph for U+%04X", m_font->name.c_str(), static_cast<unsigned>(character));
            // A character without a glyph takes no sprite and no width, so letter indices count
            // only the characters shown.
            continue;
        }
        const auto& [source, offset, advance] = entry->second;
        Sprite& sprite = spriteFor(m_letterCount++);
        sprite.setTexture(m_font->texture);
        sprite.setTextureRect(source);
        // The offset runs down from the top of the line and the position is the glyph's middle:
        // line height 40, offset 6 and height 20 give y = 40 - 6 - 10 = 24.
        sprite.setPosition({pen + offset.x + source.width / 2, m_font->lineHeight - offset.y - source.height / 2});
        pen += advance;
    }

    const Size natural = {pen, m_font->lineHeight};
    Node::setSize(m_area.value_or(natural));
    for (size_t index = 0; index < m_sprites.size(); ++index)
        m_sprites[index]->setVisible(index < m_letterCount);
    // Shares out the spare room by the anchor: a text 120 wide in an area of 200 with anchor 0.5
    // moves right by 40. Without an area the shift is zero. The node size must already be set.
    for (Node* sprite : std::span(m_sprites).first(m_letterCount))
        sprite->setPosition(sprite->position() + (size().corner() - natural.corner()) * anchor());
}
