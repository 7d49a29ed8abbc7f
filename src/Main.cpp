/*
 * Starts the desktop game. The command line may override the default data folder and login host,
 * after which a window is opened and an application built from those values runs in it. The window
 * comes first, so a failure to open it ends the program before any singleton exists.
 */
#include "app/GmApplication.h"
#include "engine/core/Files.h"
#include "engine/host/Desktop.h"
#include "framework/Deployment.h"
#include "platform/desktop/DesktopHost.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace {

/// The first of the locale's variables that is set decides, as for any other program.
Language deviceLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = std::getenv(variable) ? std::getenv(variable) : "";
        // An empty variable counts as unset: with LC_ALL empty and LANG "ko_KR.UTF-8" the answer
        // is Korean, while LC_ALL "C" ends the search with English.
        if (!locale.empty())
            return locale.starts_with("ko")   ? Language::Korean
                   : locale.starts_with("ja") ? Language::Japanese
                                              : Language::English;
    }
    return Language::English;
}

} // namespace

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): only a mistake in the options below would throw.
{
    std::string dataFolder = Files::defaultDataFolder("tamberly");
    std::string loginHost = Deployment::shared().loginHost;

    CLI::App arguments("Tamberly, an online Reversi game", "tamberly");
    arguments.add_option("--data-dir", dataFolder, "The player's settings and account key")->capture_default_str();
    arguments.add_option("--login-host", loginHost, "The login server")->capture_default_str();
    arguments.failure_message(CLI::FailureMessage::help);
    // On `--help` or a bad option this macro returns from main itself, so nothing below it runs.
    CLI11_PARSE(arguments, argc, argv);

    const auto window = Display::open(Display::Kind::Window, GmApplication::kTitle, GmApplication::kDesignSize,
                                      GmApplication::kSurfaceFormat);
    if (!window)
        return EXIT_FAILURE;

    Files::setDataFolder(dataFolder);
    GmApplication application(std::make_unique<DesktopHost>(), loginHost, deviceLanguage());
    runOnDesktop(application, *window);
    return EXIT_SUCCESS;
}
