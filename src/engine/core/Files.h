#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The read-only application package and the player's writable data folder. Both are set before any thread starts.
namespace Files {

/// By default, "package" beside the folder that holds the program.
void setPackageFolder(std::string folder);
const std::string& packageFolder();

/// Creates the folder, for its owner alone, when it is absent.
void setDataFolder(std::string folder);
const std::string& dataFolder();
/// `$XDG_DATA_HOME/<program>`, or its fallback under the home folder.
std::string defaultDataFolder(std::string_view program);

/// Where the package keeps the file `name`, such as "images/stars.png".
std::string fullPath(std::string_view name);
/// A file of the package, whole. One that cannot be read is recorded as a problem.
std::optional<std::string> read(std::string_view name);
/// The names of the files in and below a folder of the package, sorted; none when it is absent.
std::vector<std::string> list(std::string_view folder);

/// Any file, whole; on failure `errno` says why.
std::optional<std::string> readPath(const std::string& path);
/// Replaces a file so that a crash leaves either the old or the new content, readable by its owner alone.
bool replaceAtomically(const std::string& path, std::string_view content);

} // namespace Files
