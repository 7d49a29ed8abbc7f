#pragma once

#include "engine/ui/Label.h"

/// One line of input. A tap gives it the keyboard, which at most one field has.
class TextField : public TextWidget {
public:
    enum class Event { Attached, Detached, Inserted, Deleted };
    /// Hears of an edit after it is made, but not of `setText`.
    using Listener = std::function<void(TextField& sender, Event event)>;

    static constexpr const char* kKind = "field";

    TextField();
    TextField(const TextField& original);
    ~TextField() override;
    static TextField* create() { return makeNode<TextField>(); }

    /// The field that has the keyboard and is showing, if any.
    static TextField* focused();

    void setEditListener(Listener listener) { m_listener = std::move(listener); }
    void setStyle(float fontSize, HAlign align);
    /// Shown faintly while the text is empty.
    void setPlaceholder(std::string_view text);
    void setPlaceholderColor(Color color) { m_placeholderColor = color; }
    void setSize(Size size) override;

    void attachKeyboard();
    void detachKeyboard();

    /// From the keyboard. Control characters are dropped.
    void insert(std::string_view typed);
    void deleteBackward();
    /// What an input method is still composing: shown behind the text, but not part of it.
    void setComposition(std::string_view text);

    void update(float dt) override { m_caretTime += dt; }
    void onExit() override;

protected:
    Widget* cloneAlone() const override { return makeNode<TextField>(*this); }
    void draw(Canvas& canvas, const Brush& brush) override;
    void dropListeners() override;
    void tapped() override { attachKeyboard(); }
    void textChanged() override;

private:
    void drawCaret(Canvas& canvas, const Brush& brush) const;

    static inline TextField* s_attached = nullptr;

    TextStyle m_style = {.align = HAlign::Left, .wrap = false};
    std::string m_placeholder;
    std::optional<Color> m_placeholderColor;
    std::string m_composition;
    TextBlock m_block;
    TextBlock m_placeholderBlock;
    float m_caretTime = 0;
    Listener m_listener;
};
