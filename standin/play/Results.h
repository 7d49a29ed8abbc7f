#pragma once

#include "standin/play/Match.h"

namespace standin {

/// Pays out a finished match, writes it into both records, and tells its players and watchers.
void settle(World& world, const Match& match);

} // namespace standin
