#pragma once

#include "engine/render/Bitmap.h"

/// Filtering reads one pixel beyond a picture's edge, so on a shared page each is framed with a copy of that edge.
constexpr int kPictureFrame = 1;

Bitmap framed(const Bitmap& picture);
