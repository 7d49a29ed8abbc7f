/*
 * Routes typed text, backspace and enter to the focused text field, and the back key to the
 * director.
 */
#include "engine/host/Keyboard.h"

#include "engine/scene/Director.h"
#include "engine/ui/Handle.h"
#include "engine/ui/TextField.h"

namespace {

// Gives no field while the director is not animating, so typing is held off then; the back key
// does not pass through here.
Handle<TextField> listeningField()
{
    return Director::shared().isAnimating() ? TextField::focused() : nullptr;
}

} // namespace

void Keyboard::type(std::string_view text)
{
    listeningField().with(&TextField::insert, text);
}

void Keyboard::press(Key key)
{
    switch (key) {
    case Key::Back: Director::shared().releaseKey(key); break;
    case Key::Backspace: listeningField().with(&TextField::deleteBackward); break;
    case Key::Enter: listeningField().with(&TextField::detachKeyboard); break;
    }
}
