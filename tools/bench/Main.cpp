#include "bench/Benchmark.h"
#include "engine/core/Log.h"
#include "framework/text/Format.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <filesystem>

namespace {

/// The servers' ports are fixed, so each run takes a loopback address of its own.
std::string ownHost()
{
    return format("127.63.%d.%d", getpid() >> 8 & 0xFF, getpid() & 0xFF);
}

} // namespace

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): only a mistake in the options below would throw.
{
    bool quick = false;
    bool showLog = false;
    CLI::App arguments("Plays Tamberly, and prints its costs beside their limits", "tamberly-bench");
    arguments.add_flag("--quick", quick, "A few frames and rounds: shows that it works, but not how fast");
    arguments.add_flag("--log", showLog, "Show the game's log");
    arguments.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(arguments, argc, argv);
    if (!showLog)
        redirectLog([](std::string_view) {});

    std::error_code error;
    std::string dataFolder = std::filesystem::temp_directory_path(error) / "tamberly-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) {
        std::perror(dataFolder.c_str());
        return EXIT_FAILURE;
    }
    const bool measured = Benchmark(quick ? Benchmark::kQuick : Benchmark::kFull, dataFolder, ownHost()).run();
    std::filesystem::remove_all(dataFolder, error);
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}
