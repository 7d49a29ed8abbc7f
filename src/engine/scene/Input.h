#pragma once

#include "engine/core/Geometry.h"

class Node;

/// The finger, in design coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase : int { Began, Moved, Ended, Cancelled };

/// A node's answer to a new touch.
enum class TouchClaim {
    Ignore,
    /// Hear the rest of it, and let the nodes behind have it too.
    Share,
    Swallow,
};

enum class Key { Back = 6, Backspace, Enter };

enum class Axis { Horizontal, Vertical };

/// A view that scrolls. It hears, once, of every touch that a node inside it claims. When the touch turns into a drag,
/// the innermost view that moves along that axis takes it over, and everybody else is cancelled.
class Scroller {
public:
    virtual Axis axis() const = 0;

    /// `claimant` is the frontmost node inside the view that claimed the touch; it may be the view itself.
    virtual void pressed(const Touch& touch, Node& claimant) = 0;
    /// The touch has moved it, or has caught it in full flight and so is a drag from the start.
    virtual bool touchScrolled() const { return false; }
    virtual void dragged(const Touch& touch) = 0;
    virtual void released(const Touch& touch) = 0;
    virtual void abandoned() = 0;

    /// The mouse wheel; positive is towards the start. False leaves it to the view further out.
    virtual bool wheeled(float /*notches*/) { return false; }

protected:
    ~Scroller() = default;
};
