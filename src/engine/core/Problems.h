#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

/// The game skips whatever the package lacks, so this is the only place where a missing widget, file, text or glyph
/// shows. Safe from any thread.
namespace Problems {

/// Logs and keeps the text, unless it is already on record.
void report(const char* pattern, ...) PRINTF_LIKE(1, 2);

std::vector<std::string> all();
void clear();

} // namespace Problems
