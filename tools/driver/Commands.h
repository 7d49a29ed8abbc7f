#pragma once

#include "driver/Driver.h"

/// Carries out one line of the driver's language (docs/driver.md), and gives the answer as one line of JSON.
std::string runCommand(Driver& driver, std::string_view line);
