#pragma once

#include <optional>
#include <string>

/// The random id that the file holds, which is made on first use. None, with a log line, when it can be neither read
/// nor stored: a file that cannot be read is never overwritten.
std::optional<std::string> storedRandomId(const std::string& path);
