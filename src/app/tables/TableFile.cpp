/*
 * Finds a table's file by prefix, language and topic, parses it and passes its rows to the caller
 * one at a time, before read returns.
 */
#include "app/tables/TableFile.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Problems.h"
#include "framework/text/Format.h"

bool TableFile::read(Language language, const std::function<void(Json row)>& takeRow) const
{
    const std::string name = format("table/%s_%s_%s.json", prefix, fileSuffix(language), topic);
    const JsonDocument document(Files::read(name).value_or(""));
    if (!document.root().isArray()) {
        // logsErrors governs only these log lines; the report below is made either way. The fixed
        // text serves when the parser names no error.
        if (logsErrors && document.error())
            logLine("Err..%s", document.error());
        else if (logsErrors)
            logLine("parse Error");
        Problems::report("%s: not a list of rows", name.c_str());
        return false;
    }

    for (const Json row : document.root().elements())
        takeRow(row);
    return true;
}

void TableFile::logCount(size_t count) const
{
    if (logName)
        logLine("%s, %d Count Load", logName, static_cast<int>(count));
}
