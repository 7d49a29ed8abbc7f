#pragma once

/// The most that each figure may be.
namespace Limit {

constexpr double kWholeFrameToReplay = 1.15;
/// Of 1/60 s, at the 99th percentile.
constexpr double kOwnWorkPercent = 5;
constexpr unsigned kDrawCalls = 30;
constexpr double kLongListToShort = 1.5;
constexpr double kLaunchToLoading = 1.25;
constexpr double kMegabytesAboveEmptyWindow = 100;
constexpr double kMemoryDriftPercent = 2;
/// Of one processor. The sound device keeps asking for silence.
constexpr double kBackgroundPercent = 1;

} // namespace Limit
