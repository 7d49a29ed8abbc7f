#pragma once

#include "Step.h"

/// Changes a script in ways that mutating its bytes seldom hits on: a field at its limit, one more genuine packet, a
/// tap. `genuine` must not be empty.
void mutate(Script& script, const Script& genuine, unsigned seed);
