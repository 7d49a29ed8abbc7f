#pragma once

/// A tick in the first frame, and then about once every interval.
class GmFrameSkip {
public:
    explicit GmFrameSkip(float intervalSeconds) : m_interval(intervalSeconds) {}

    /// Whether a tick is due in this frame.
    bool Advance(float dt)
    {
        m_overdue += dt;
        const bool due = m_overdue >= 0;
        if (due)
            m_overdue -= m_interval;
        return due;
    }

private:
    float m_interval;
    float m_overdue = 0;
};
