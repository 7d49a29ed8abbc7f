#pragma once

#include <optional>
#include <string>

/// The addresses that a web view may open: http, https, and the files in the package's "pages" folder.
namespace WebAddress {

/// The name within the package; nothing for any other address.
std::optional<std::string> packageFile(const std::string& address);

/// Where `reference` leads from the page or style sheet at `base`. Nothing when it may not be opened from there: only
/// the package's own pages lead into the package.
std::optional<std::string> resolve(const std::string& base, const std::string& reference);

} // namespace WebAddress
