/*
 * Serves the game from one shared generator, which starts at seed 0 and so repeats its numbers
 * until seeded from the clock.
 */
#include "engine/core/Random.h"

#include "engine/core/Clock.h"

namespace {

RandomSequence g_sequence;

} // namespace

void Random::seedFromClock()
{
    g_sequence = RandomSequence(Clock::seed());
}

int Random::below(int bound)
{
    return g_sequence.next() % bound;
}

float Random::between(float low, float high)
{
    return g_sequence.between(low, high);
}
