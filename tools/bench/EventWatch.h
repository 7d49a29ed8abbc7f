#pragma once

#include <cstddef>

/// Tells the frames in which something happens from those in which only animations run, without looking at what they
/// allocate. Something happens when a packet is read or written, a sound starts, a node comes or goes, an action starts
/// or ends, or a text changes. It lasts into the next frame, in which the changed labels are laid out.
class EventWatch {
public:
    EventWatch() { sawEvent(); }

    /// To be asked after every frame.
    bool sawEvent();

private:
    size_t m_fingerprint = 0;
    bool m_eventInLastFrame = false;
};
