#pragma once

/// A decoded picture lives only until it is uploaded, but the C library, left to itself, would keep its memory for
/// good. With a library other than GNU's, both do nothing.
namespace Heap {

/// From now on, each large block goes back to the system as it is freed.
void releaseLargeBlocksAtOnce();
/// Gives back what is free now. Too slow for every frame.
void releaseFreeMemory();

} // namespace Heap
