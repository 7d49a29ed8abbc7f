/*
 * Prints a table of figures row by row and counts how many miss their limits, for the summary.
 */
#include "bench/Report.h"

#include <cstdio>

void Report::heading(const std::string& title)
{
    std::printf("\n%-50s %7s %6s\n", title.c_str(), "figure", "limit");
}

void Report::figure(const char* name, double value, double limit, const std::string& note)
{
    const bool holds = value <= limit;
    ++m_figures;
    m_missed += holds ? 0 : 1;
    std::printf("  %-48s %7.3g %6g  %-6s  %s\n", name, value, limit, holds ? "holds" : "MISSED", note.c_str());
    // Shows the row at once even when the output goes to a pipe or file.
    std::fflush(stdout);
}

void Report::summary() const
{
    std::printf("\n%d of %d figures hold\n", m_figures - m_missed, m_figures);
}
