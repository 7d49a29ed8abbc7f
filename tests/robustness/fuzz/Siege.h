#pragma once

#include "Recording.h"
#include "driver/Driver.h"
#include "framework/net/OxPacketSession.h"
#include "support/Sandbox.h"

/// The real game under a hostile server. A launch costs as much as a thousand inputs, so one game bears many of them,
/// and is led to the next stage every so often: what an input finds may rest on those before it.
class Siege {
public:
    explicit Siege(Recording recording) : m_recording(std::move(recording)) {}

    void feed(const Script& script);

private:
    void launch();
    void revive();
    void enter(const Recording::Stage& stage);
    void returnToLoadingScreen();

    void take(const Step& step);
    void receive(const Bytes& wire);
    void runFrame(float seconds);

    Recording m_recording;
    size_t m_inputs = 0;
    size_t m_launches = 0;
    std::optional<TemporaryFolder> m_data;
    std::optional<Driver> m_game;
    /// Stands in for the game session's own, whose thread would deliver at no certain time.
    OxPacketSession m_framing;
    int m_framingFarEnd = -1;
    OxPacket m_packet;
};
