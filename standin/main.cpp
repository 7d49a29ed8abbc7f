/*
 * Runs the local servers as a command-line program, from built-in defaults that the options may
 * override. A failed start prints its reason and exits with a failure status; otherwise it serves
 * until a signal stops it.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "standin/Servers.h"
#include "standin/net/Protocol.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): only a mistake in the options below would throw.
{
    standin::Options options{
        .dataFolder = Files::defaultDataFolder("tamberly-standin"),
        .clock = Clock::milliseconds,
        .seed = Clock::seed(),
    };
    CLI::App commandLine("Local login and game servers for Tamberly.", "tamberly-standin");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the accounts are kept")->capture_default_str();
    commandLine.add_option("--host", options.host, "The loopback address to listen on")->capture_default_str();
    // Returns from main on --help or a bad option, so no port is opened then.
    CLI11_PARSE(commandLine, argc, argv);

    standin::Servers servers(options);
    if (!servers.error().empty()) {
        std::fprintf(stderr, "tamberly-standin: %s\n", servers.error().c_str());
        return EXIT_FAILURE;
    }
    servers.run([&] {
        std::printf("tamberly-standin: listening on %s:%d\n", options.host.c_str(), standin::kLoginPort);
        // Output to a pipe is buffered, so without this a waiting program might not see the line.
        std::fflush(stdout);
    });
    return EXIT_SUCCESS;
}
