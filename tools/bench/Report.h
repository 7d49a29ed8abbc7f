#pragma once

#include <string>

/// Prints figures beside their limits, a line each, as they are measured.
class Report {
public:
    static void heading(const std::string& title);
    /// `note` tells what the figure was made of. One that is not a number misses its limit.
    void figure(const char* name, double value, double limit, const std::string& note = {});
    void summary() const;

private:
    int m_figures = 0;
    int m_missed = 0;
};
