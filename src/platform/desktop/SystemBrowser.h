#pragma once

#include <string>

/// Hands an address to the desktop's browser as one argument, through no shell, and does not wait for it.
void openInSystemBrowser(const std::string& url);
