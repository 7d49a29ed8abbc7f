#pragma once

#include "app/Language.h"

#include <cstddef>
#include <functional>

class Json;

/// A data table of the package: one JSON array of rows for each language.
struct TableFile {
    const char* prefix; ///< What comes before the language in the file's name,
    const char* topic;  ///< and what comes after it.
    bool logsErrors = false;
    const char* logName = nullptr; ///< Null for a table whose size is not logged.

    /// Hands over each row in file order; false, with no row, when the file is missing or is not a JSON array.
    bool read(Language language, const std::function<void(Json row)>& takeRow) const;
    void logCount(size_t count) const;
};
