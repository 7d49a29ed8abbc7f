/*
 * Counts each thread's heap allocations by replacing the global `operator new`. The plain form
 * goes through the nothrow form, so a call counts once.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t t_allocations = 0;

} // namespace

size_t allocationCount()
{
    return t_allocations;
}

void* operator new(size_t bytes, const std::nothrow_t& /*tag*/) noexcept
{
    ++t_allocations;
    return std::malloc(bytes);
}

void* operator new(size_t bytes)
{
    void* memory = operator new(bytes, std::nothrow);
    // Ends the program instead of throwing.
    if (!memory)
        std::abort();
    return memory;
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t /*bytes*/) noexcept
{
    std::free(memory);
}
