#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

/// `[x, y]`, or one number for both.
Vec2 readVec2(Json value, Vec2 fallback = {});
Size readSize(Json value, Size fallback = {});
/// "#RRGGBB" or "#RRGGBBAA".
Color readColor(Json value, Color fallback = kWhite);
