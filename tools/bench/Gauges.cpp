/*
 * Reads the system's clocks and the kernel's files about a process, and ranks samples. A reading
 * that fails becomes not a number, which survives the sums here and so cannot pass for a small
 * figure.
 */
#include "bench/Gauges.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr double kNanosecond = 1e-9;
constexpr double kBytesPerMegabyte = 1e6;

double secondsOn(clockid_t clock)
{
    timespec now = {};
    return clock_gettime(clock, &now) == 0
               ? static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * kNanosecond
               : NAN;
}

std::ifstream kernelFile(pid_t process, const char* name)
{
    return std::ifstream("/proc/" + std::to_string(process) + '/' + name);
}

/// The number that follows `label` in the process's status; not a number when it is not there.
double statusField(pid_t process, std::string_view label)
{
    std::ifstream status = kernelFile(process, "status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(label))
            return std::strtod(line.c_str() + label.size(), nullptr);
    return NAN;
}

} // namespace

double wallSeconds()
{
    return secondsOn(CLOCK_MONOTONIC);
}

double threadSeconds()
{
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double residentMegabytes(pid_t process)
{
    constexpr double kBytesPerUnit = 1024;
    // The kernel counts in units of 1024 bytes: 2000 of them are 2,048,000 bytes, given as 2.048.
    return statusField(process, "VmRSS:") * kBytesPerUnit / kBytesPerMegabyte;
}

double processSeconds(pid_t process)
{
    clockid_t clock = 0;
    // This call returns an error number rather than -1, so 0 alone means success.
    return clock_getcpuclockid(process, &clock) == 0 ? secondsOn(clock) : NAN;
}

double mainThreadTurns(pid_t process)
{
    return statusField(process, "voluntary_ctxt_switches:") + statusField(process, "nonvoluntary_ctxt_switches:");
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return NAN;
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    std::ranges::sort(values);
    // The rank counts from 1. Of ten values, a share of 0.99 gives rank 10, the largest, and 0.5
    // gives rank 5, the lower of the middle two. A share of 0 is raised to rank 1; one above 1
    // would index past the end.
    return values[std::max<size_t>(rank, 1) - 1];
}

double median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}
