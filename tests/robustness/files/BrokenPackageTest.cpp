#include "app/screens/LogoLayers.h"
#include "common/Outing.h"
#include "engine/core/Files.h"
#include "protocol/GmNetworkManager.h"
#include "protocol/model/GmClientModel.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

/// One of each kind, all of which the outing needs.
const std::vector<std::string> kSamples = {
    "deployment.json",
    "loadingdata.lua",
    "uigamepan.lua",
    "fonts/NanumGodicBold.ttf",
    "images/board.png",
    "images/party0.plist",
    "pages/notice_en.html",
    "sound/lobby.ogg",
    "table/balance_en_balance.json",
    "table/base_filter.txt",
    "table/stringtable_en.lua",
    "ui_reversi/ingame.ExportJson",
    "ui_reversi/main.ExportJson",
    "ui_reversi/data/font/level.fnt",
};
/// The files are dealt out to so many tests, which can run side by side.
constexpr size_t kShares = 7;
/// Real seconds, after which a run counts as hung.
constexpr unsigned kLongestRun = 300;

bool isLongRun()
{
    return std::getenv("TAMBERLY_LONG_RUN") != nullptr;
}

std::vector<std::string> everyFile()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Files::packageFolder()))
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(Files::packageFolder()));
    std::ranges::sort(names);
    return names;
}

Language languageOf(std::string_view name)
{
    const auto has = [name](const char* part) { return name.find(part) != name.npos; };
    return has("_kr") ? Language::Korean : has("_jp") ? Language::Japanese : Language::English;
}

/// Half of a page, a word list or a sound is only a shorter one.
bool showsTruncation(const fs::path& name)
{
    return !std::set<fs::path>{".html", ".css", ".txt", ".ogg"}.contains(name.extension());
}

/// A missing picture of these folders is not on the logo's list, so the game asks for it, and names it, only where it
/// shows.
bool isDecodedUnderTheLogo(const fs::path& name)
{
    const std::string path = name.generic_string();
    const auto holds = [&path](std::string_view folder) { return path.starts_with(std::string(folder) + '/'); };
    return name.extension() == ".png" && std::ranges::any_of(GmUILogoLayer::kPictureFolders, holds);
}

/// Tells whether any process opens a file.
class OpenWatch {
public:
    explicit OpenWatch(const fs::path& file) { inotify_add_watch(m_events, file.c_str(), IN_OPEN); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    ~OpenWatch() { close(m_events); }

    bool wasOpened()
    {
        inotify_event event;
        return m_opened = m_opened || (read(m_events, &event, sizeof event) > 0 && (event.mask & IN_OPEN));
    }

private:
    int m_events = inotify_init1(IN_NONBLOCK);
    bool m_opened = false;
};

/// A win, by a game-over notice that names only the winner, which saves playing the match out.
void showResult(Driver& game)
{
    constexpr int kFinalCountSeconds = 12;
    const uint8_t winner[] = {static_cast<uint8_t>(GmClientModel::m_pInst->m_cMyColor)};
    OxMemStream notice(winner);
    GmNetworkManager::m_pInst->GetGameSelect().Dispatch(Answer::NoticeGameOver, notice);
    game.step(kFinalCountSeconds);
    game.stats();
}

/// Ends the process, with 0 when the game has come through.
[[noreturn]] void playWith(const std::string& package, Language language)
{
    alarm(kLongestRun);
    bool cameThrough = false;
    {
        const TemporaryFolder data;
        Driver game({.dataFolder = data.path(),
                     .packageFolder = package,
                     .loginHost = privateLoopbackHost(),
                     .language = language,
                     .standin = true});
        Outing outing(game);
        cameThrough = outing.signIn() && outing.startTutorial() && outing.enterLobby() && outing.browse();
        if (cameThrough) {
            outing.startMatch(); // There may be no board to play on.
            showResult(game);
        }
    }
    _exit(cameThrough ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// The engine keeps some files for the life of the process, so each run has a process of its own.
class BrokenPackage : public testing::TestWithParam<size_t> {
protected:
    BrokenPackage()
    {
        for (const std::string& name : everyFile())
            restore(name);
    }

    void restore(const std::string& name) const
    {
        const fs::path link = fs::path(m_package.path()) / name;
        fs::create_directories(link.parent_path());
        fs::create_symlink(Files::fullPath(name), link);
    }

    void expectSurvival(const std::string& name, const std::function<bool()>& mustBeNamed)
    {
        const auto namesIt = [&](const std::string& log) { return !mustBeNamed() || log.find(name) != log.npos; };
        EXPECT_EXIT(playWith(m_package.path(), languageOf(name)), testing::ExitedWithCode(0), testing::Truly(namesIt));
    }

    /// Gives whether the game has asked for the file.
    bool playWithout(const std::string& name)
    {
        const fs::path file = fs::path(m_package.path()) / name;
        const std::string content = Files::readPath(file).value_or("");
        fs::remove(file);
        m_package.write(name, content.substr(0, content.size() / 2));
        OpenWatch watch(file);
        {
            SCOPED_TRACE(name + " truncated");
            expectSurvival(name, [&] { return watch.wasOpened() && showsTruncation(name); });
        }

        const bool isNeeded = watch.wasOpened();
        fs::remove(file);
        SCOPED_TRACE(name + " missing");
        if (isNeeded)
            expectSurvival(name, [&] { return !isDecodedUnderTheLogo(name); });
        restore(name);
        return isNeeded;
    }

    TemporaryFolder m_package;
};

} // namespace

TEST_P(BrokenPackage, TheGameGoesOnAndTheLogNamesTheFile)
{
    const std::vector<std::string> names = isLongRun() ? everyFile() : kSamples;
    for (size_t n = GetParam(); n < names.size(); n += kShares) {
        const bool isNeeded = playWithout(names[n]);
        EXPECT_TRUE(isNeeded || isLongRun()) << "the outing never opens " << names[n];
        std::printf("%s: %s\n", isNeeded ? "tried" : "not opened", names[n].c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Share, BrokenPackage, testing::Range(size_t{0}, kShares));
