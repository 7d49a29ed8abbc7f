/*
 * Sets the thresholds of glibc's allocator and trims its heap on request.
 */
#include "engine/core/Heap.h"

#include <malloc.h>

void Heap::releaseLargeBlocksAtOnce()
{
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1024 * 1024;
    // Setting this also stops glibc from raising the threshold by itself.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

void Heap::releaseFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
