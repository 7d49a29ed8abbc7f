/*
 * Reads the options, launches the game through a Driver, then answers commands from standard input
 * one by one until the input ends.
 */
#include "driver/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): only a mistake in the options below would throw.
{
    const std::map<std::string, Language> languages = {
        {"en", Language::English}, {"kr", Language::Korean}, {"jp", Language::Japanese}};
    Driver::Options options;
    std::string language = "en";

    CLI::App arguments("Plays Tamberly without a display: one command a line, one JSON answer each", "tamberly-drive");
    arguments.add_option("--data-dir", options.dataFolder, "The player's settings and account key")->required();
    arguments.add_option("--login-host", options.loginHost, "The login server")->capture_default_str();
    // The check admits only the map's keys, so the lookup after parsing cannot fail.
    arguments.add_option("--lang", language, "The device's language")->check(CLI::IsMember(languages));
    arguments.add_option("--seed", options.seed, "Of all random numbers")->capture_default_str();
    arguments.add_flag("--standin", options.standin, "Run the stand-in servers in this process");
    arguments.failure_message(CLI::FailureMessage::help);
    // Returns from main on a mistake or a request for help, before any game is launched.
    CLI11_PARSE(arguments, argc, argv);
    options.language = languages.at(language);

    Driver driver(options);
    if (!driver.error().empty()) {
        std::cerr << driver.error() << '\n';
        return EXIT_FAILURE;
    }
    // endl flushes each answer, so a program on the other end of a pipe can read it before it
    // sends its next command.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(driver, line) << std::endl;
    return EXIT_SUCCESS;
}
