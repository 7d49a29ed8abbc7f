#pragma once

#include "engine/scene/Input.h"

#include <string_view>

/// Sends typing to the text field that has the keyboard, and the back key to the scene.
namespace Keyboard {

void type(std::string_view text);
void press(Key key);

} // namespace Keyboard
