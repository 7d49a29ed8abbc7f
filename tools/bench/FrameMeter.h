#pragma once

#include "bench/Scenes.h"
#include "engine/render/Canvas.h"

class Display;
class Driver;

/// Of a stretch of frames. Times are in seconds, one for each frame.
struct FrameCosts {
    /// Processor time for input, packets, updates, traversal and batching.
    std::vector<double> ownWork;
    /// Wall time for the own work and the drawing, until the last pixel is there. Empty without a display.
    std::vector<double> wholeFrame;
    /// The same for handing the frame's vertices to SDL once more, with no game around it.
    std::vector<double> replay;

    size_t mostDrawCalls = 0;
    /// Frames in which only animations ran, and what those allocated.
    int quietFrames = 0;
    size_t quietAllocations = 0;
};

/// Runs frames as a window does, and measures them. What the driver and the stand-in do between frames is left out.
class FrameMeter {
public:
    /// Without a display, frames are recorded but not drawn.
    FrameMeter(Driver& game, Display* display) : m_game(game), m_display(display) {}

    FrameCosts measure(int frames, const Finger& finger);
    /// The own work alone, with nothing else done between the frames.
    std::vector<double> measureOwnWork(int frames, const Finger& finger);

private:
    struct Work {
        double threadSeconds;
        double wallSeconds;
        size_t allocations;
        /// The finger did something, or a picture or a glyph was needed for the first time.
        bool hadInput;
    };

    Work runFrame(int frame, const Finger& finger);

    Driver& m_game;
    Display* m_display;
    Canvas m_canvas;
};
