#pragma once

#include <unistd.h>

#include <vector>

/// Seconds since some moment in the past.
double wallSeconds();
/// Seconds for which this thread has had a processor; other programs' load does not show in it.
double threadSeconds();

/// Resident memory, in millions of bytes.
double residentMegabytes(pid_t process = getpid());
/// Seconds for which any of the process's threads has had a processor.
double processSeconds(pid_t process);
/// How often the process's first thread has had a turn on a processor.
double mainThreadTurns(pid_t process);

/// The smallest value that `share` of them do not exceed; not a number when there are none.
double percentile(std::vector<double> values, double share);
double median(std::vector<double> values);
