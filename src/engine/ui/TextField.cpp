/*
 * Keeps one line of text editable and draws it with a placeholder and a blinking caret. A static
 * pointer says which field has the keyboard; attaching one field detaches the one before, and
 * leaving the scene or being destroyed gives the keyboard up. Changes of style, size, placeholder
 * or composition go through `textChanged`, which lays out both blocks and restarts the caret, so
 * drawing works from finished layouts.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Utf8.h"

namespace {

/// Points between the field's sides and its text.
constexpr float kInset = 20;
constexpr float kCaretWidth = 3;
constexpr float kCaretPeriod = 1;
constexpr uint8_t kPlaceholderOpacity = 150;

bool isControl(char byte)
{
    // Without the cast, the bytes of a multi-byte character would be negative where `char` is
    // signed, and would count as control characters.
    return static_cast<uint8_t>(byte) < ' ' || byte == '\x7F';
}

} // namespace

TextField::TextField()
{
    Node::setTouchEnabled(true);
    scheduleUpdate();
}

TextField::TextField(const TextField& original)
    : TextWidget(original), m_style(original.m_style), m_placeholder(original.m_placeholder),
      m_placeholderColor(original.m_placeholderColor)
{
    // The text blocks are not copied, so the copy has to lay them out itself. It starts without a
    // composition, a listener or the keyboard.
    TextField::textChanged();
}

TextField::~TextField()
{
    if (s_attached == this)
        s_attached = nullptr;
}

TextField* TextField::focused()
{
    // A hidden field may still be attached, and is then passed over here without losing the
    // keyboard.
    return s_attached && s_attached->isShowing() ? s_attached : nullptr;
}

void TextField::setStyle(float fontSize, HAlign align)
{
    m_style.fontSize = fontSize;
    m_style.align = align;
    textChanged();
}

void TextField::setPlaceholder(std::string_view text)
{
    m_placeholder = text;
    textChanged();
}

void TextField::setSize(Size size)
{
    Widget::setSize(size);
    textChanged();
}

void TextField::attachKeyboard()
{
    if (s_attached == this)
        return;
    // The earlier field hears `Detached` before this one becomes the attached field and hears
    // `Attached`.
    if (s_attached)
        s_attached->detachKeyboard();
    s_attached = this;
    m_caretTime = 0;
    notify(m_listener, *this, Event::Attached);
}

void TextField::detachKeyboard()
{
    if (s_attached != this)
        return;
    // Cleared before the listener is called, so that a second detach from inside it returns at
    // once. Unfinished composition is dropped, not added to the text.
    s_attached = nullptr;
    setComposition({});
    notify(m_listener, *this, Event::Detached);
}

void TextField::insert(std::string_view typed)
{
    // One character at a time, so that a listener that limits the length keeps as much as fits.
    const Ref<TextField> held = this;
    setComposition({});
    while (!typed.empty()) {
        const std::string_view before = typed;
        // `takeFirst` moves `typed` past one character while `before` still starts at it, so the
        // difference of their sizes is the character's length in bytes.
        if (Utf8::takeFirst(typed) == Utf8::kReplacement || isControl(before.front()))
            continue;
        setText(text() + std::string(before.substr(0, before.size() - typed.size())));
        notify(m_listener, *this, Event::Inserted);
    }
}

void TextField::deleteBackward()
{
    if (text().empty())
        return;
    setText(std::string(Utf8::cut(text(), text().size() - 1)));
    notify(m_listener, *this, Event::Deleted);
}

void TextField::setComposition(std::string_view text)
{
    m_composition = text;
    textChanged();
}

void TextField::onExit()
{
    detachKeyboard();
    Widget::onExit();
}

void TextField::dropListeners()
{
    Widget::dropListeners();
    m_listener = nullptr;
}

void TextField::textChanged()
{
    const Size area = {std::max(size().width - 2 * kInset, 0.f), size().height};
    m_block.layOut(text() + m_composition, m_style, area);
    // The placeholder gives way as soon as something is being composed, although the text itself
    // is still empty.
    m_placeholderBlock.layOut(text().empty() && m_composition.empty() ? m_placeholder : "", m_style, area);
    m_caretTime = 0;
}

void TextField::draw(Canvas& canvas, const Brush& brush)
{
    // The background takes only the opacity of the brush; the text's colour would otherwise tint
    // the skin.
    const Brush untinted = {brush.transform, kWhite.withAlpha(brush.color.a)};
    Widget::draw(canvas, untinted);

    const Color placeholder = m_placeholderColor.value_or(color()).withAlpha(kPlaceholderOpacity);
    m_placeholderBlock.draw(canvas, untinted.tinted(placeholder).shifted({kInset, 0}));
    m_block.draw(canvas, brush.shifted({kInset, 0}));
    // The caret shows in the first half of each period, so resetting the time makes it visible
    // right after a change.
    if (s_attached == this && std::fmod(m_caretTime, kCaretPeriod) < kCaretPeriod / 2)
        drawCaret(canvas, brush.shifted({kInset, 0}));
}

void TextField::drawCaret(Canvas& canvas, const Brush& brush) const
{
    const float height = m_block.fontSize() * 1.15f;
    // A centred placeholder would be struck through, so the caret stands after it.
    const bool afterPlaceholder = m_style.align == HAlign::Center && m_placeholderBlock.end().x > m_block.end().x;
    // Any other placeholder begins where the text will, so the caret steps back from its first letter.
    const float gap = !afterPlaceholder && text().empty() && m_composition.empty() ? 2 * kCaretWidth : 0;
    const float x = (afterPlaceholder ? m_placeholderBlock : m_block).end().x - gap;
    canvas.fill(brush, {x, m_block.end().y - height / 2, kCaretWidth, height});
}
