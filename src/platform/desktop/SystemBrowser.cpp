#include "platform/desktop/SystemBrowser.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

void openInSystemBrowser(const std::string& url)
{
    // The opener may run for as long as the browser does. `setsid --fork` detaches it from the game and ends at once.
    const char* arguments[] = {"setsid", "--fork", "xdg-open", url.c_str(), nullptr};

    // A browser that inherited the game's sockets would keep its connections open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ))
        logLine("The browser cannot be started: %s", std::strerror(error));
    else
        waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}
