#pragma once

#include "engine/host/Application.h"
#include "engine/render/Display.h"

/// Launches the application and runs it in the window until either side ends it. The mouse is the finger, Escape is
/// the back key, and a minimised window is the background.
void runOnDesktop(Application& application, Display& window);
