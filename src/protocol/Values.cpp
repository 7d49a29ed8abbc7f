/*
 * Passes a number within an inclusive range unchanged, and logs and replaces any other.
 */
#include "protocol/Values.h"

#include "engine/core/Log.h"

int CheckedRange(const char* field, int value, int first, int last, int fallback)
{
    if (value >= first && value <= last)
        return value;
    logLine("%s %d is outside %d..%d; taking %d", field, value, first, last, fallback);
    return fallback;
}
