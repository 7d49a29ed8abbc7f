#pragma once

#include "engine/ui/Handle.h"

class ImageView;

/// The animations that several screens share. Durations are in seconds; each does nothing for null.
namespace GmActoinUtil {

// Appearing in place

/// How a pop-up's box springs up.
void PopIn(Node* box);
/// Pops up, stays for two seconds and fades out.
void SetApeearScaleEffAndDelayHide(Node* widget);
/// One pulse, and then `done`.
void SetAppearScaleInOut(Node* widget, ActionPtr done = nullptr);
/// A light that swells to five times its size while it turns once.
void SpreadLight(Node* light, float turnSeconds);

// Sliding. The node's present position is its place, and `offset` is from there to where it starts or ends.

void SetAppearToCurrent(Vec2 offset, float seconds, Node* widget, ActionPtr before = nullptr);
void SetDispearToCurrent(Vec2 offset, float seconds, Node* widget);
/// Comes, stays, and goes back the way it came.
void SetAppearDisAppearToCurrent(Vec2 offset, float seconds, Node* widget);
/// Comes, stays, and leaves on the far side. Returns how long all of it takes.
float SetAppearDisAppearToCurrentFoword(Vec2 offset, float seconds, Node* node);
void SetAppeartoCurrentBackOut(Vec2 offset, float seconds, Node* widget);
void SetDisappeartoCurrentBackIn(Vec2 offset, float seconds, Node* widget);

// Endless. Starting one again replaces the earlier run.

void RunActionGiftLightEffect(const std::vector<Handle<ImageView>>& lights);
/// A wiggle now and then: every second or two, or every three to five for a widget.
void SetScaleRotateForMail(Node* node);
void SetMoveSmallUpDown(Node* widget);
void SetButtonLightEffectRound(Node* button, float sweepSeconds, float widthFactor);
void SetButtonLightEffectRect(Node* button, float sweepSeconds, float widthFactor);

} // namespace GmActoinUtil
