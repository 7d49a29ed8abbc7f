#pragma once

#include <cstddef>

/// How often this thread has called `operator new`, which a program that asks this has replaced.
size_t allocationCount();
