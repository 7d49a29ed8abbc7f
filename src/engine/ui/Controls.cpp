/*
 * Draws the pressed, dimmed, selected and partly filled looks of the controls. The state is read
 * at each draw and goes into a copy of the brush or skin, so there is nothing to restore when a
 * finger lifts.
 */
#include "engine/ui/Controls.h"

namespace {

constexpr Color kPressedTint = {222, 218, 230};
constexpr Color kDimTint = {150, 144, 170};

} // namespace

void Button::visit(Canvas& canvas, const Brush& inherited)
{
    // Only the look zooms; the area that takes the touch stays as it is.
    Brush brush = inherited;
    if (m_pressedAction && isPressed()) {
        // The inherited brush works in the parent's coordinates, so the centre that stays fixed
        // must be given in them too.
        const Vec2 center = toParent()(size().center());
        brush.transform = brush.transform * Affine::placing(center, center, {m_zoomScale, m_zoomScale});
    }
    Widget::visit(canvas, brush);
}

void Button::draw(Canvas& canvas, const Brush& brush)
{
    const Brush lit = isPressed() ? brush.tinted(kPressedTint) : brush;
    if (isBright() || !m_dimTexture)
        return Widget::draw(canvas, isBright() ? lit : lit.tinted(kDimTint));

    Skin dim = skin();
    dim.texture = m_dimTexture;
    dim.draw(canvas, lit, size());
}

void CheckBox::draw(Canvas& canvas, const Brush& brush)
{
    Widget::draw(canvas, isPressed() ? brush.tinted(kPressedTint) : brush);
    // Uses the brush without the pressed tint, so the mark keeps its colour under the finger.
    if (m_selected && m_mark)
        canvas.draw(brush.shifted(size().center() - m_mark->size.center()), m_mark->whole(), *m_mark, m_mark->whole());
}

void CheckBox::dropListeners()
{
    Widget::dropListeners();
    m_listener = nullptr;
}

void CheckBox::tapped()
{
    m_selected = !m_selected;
    notify(m_listener, *this, bool{m_selected});
}

void LoadingBar::draw(Canvas& canvas, const Brush& brush)
{
    // A width of 200 at 25 percent draws the skin 50 wide.
    skin().draw(canvas, brush, {size().width * m_percent / 100, size().height});
}
