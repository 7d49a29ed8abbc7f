/*
 * Runs frames of the game into a canvas with clocks around them, and, when there is a display,
 * times the drawing of that canvas and a bare replay of the same vertices. Both measuring methods
 * go through runFrame, which leaves the frame's batches in m_canvas. Whatever wants those batches
 * has to read them before the next frame begins the canvas anew.
 */
#include "bench/FrameMeter.h"

#include "app/GmApplication.h"
#include "bench/Allocations.h"
#include "bench/EventWatch.h"
#include "bench/Gauges.h"
#include "bench/SdlReplay.h"
#include "driver/Driver.h"
#include "engine/scene/Director.h"

namespace {

size_t picturesWaiting()
{
    size_t count = 0;
    for (const std::unique_ptr<AtlasPage>& page : Atlas::shared().pages())
        count += page->waiting.size();
    return count;
}

template <class Draw>
double secondsToShow(Display& display, Draw draw)
{
    const double start = wallSeconds();
    draw();
    // Drawing calls may return with work still queued, so the wait belongs inside the timed
    // stretch. It comes before present because SDL does not promise what the back buffer holds
    // afterwards.
    waitForPixels();
    display.present();
    return wallSeconds() - start;
}

} // namespace

FrameMeter::Work FrameMeter::runFrame(int frame, const Finger& finger)
{
    m_canvas.begin(GmApplication::kDesignSize, GmApplication::kDesignSize); // A window's has long had its memory.
    // Ahead of the counters and clocks, so that its cost is in none of the figures.
    m_game.prepareFrame(Driver::kFrameSeconds);
    const size_t pictures = picturesWaiting();
    const size_t allocations = allocationCount();
    const double wallStart = wallSeconds();
    const double threadStart = threadSeconds();

    const bool touched = finger(frame);
    Director::shared().runFrame(static_cast<float>(Driver::kFrameSeconds));
    Director::shared().draw(m_canvas, GmApplication::kDesignSize);

    // Braces evaluate from left to right, so both clocks are read before picturesWaiting walks the
    // pages again.
    return {threadSeconds() - threadStart, wallSeconds() - wallStart, allocationCount() - allocations,
            touched || picturesWaiting() != pictures};
}

FrameCosts FrameMeter::measure(int frames, const Finger& finger)
{
    FrameCosts costs;
    EventWatch events;
    for (int frame = 0; frame < frames; ++frame) {
        const Work work = runFrame(frame, finger);
        if (m_display) {
            costs.wholeFrame.push_back(work.wallSeconds +
                                       secondsToShow(*m_display, [&] { m_display->draw(m_canvas); }));
            // Built outside the timed part, since only its drawing is to be compared.
            const SdlReplay replay(*m_display, m_canvas);
            costs.replay.push_back(secondsToShow(*m_display, [&] { replay.draw(); }));
        }
        costs.ownWork.push_back(work.threadSeconds);
        costs.mostDrawCalls = std::max(costs.mostDrawCalls, m_canvas.batches().size());
        // One-off work would hide what animations allocate, so a frame with an event or input adds
        // nothing to the quiet sums.
        if (!events.sawEvent() && !work.hadInput) {
            ++costs.quietFrames;
            costs.quietAllocations += work.allocations;
        }
    }
    return costs;
}

std::vector<double> FrameMeter::measureOwnWork(int frames, const Finger& finger)
{
    // Sized in advance, so that storing a figure allocates nothing between frames.
    std::vector<double> seconds(frames);
    for (int frame = 0; frame < frames; ++frame)
        seconds[frame] = runFrame(frame, finger).threadSeconds;
    return seconds;
}
