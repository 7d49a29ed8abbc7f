/*
 * Checks that the game survives a damaged or unwritable settings store, and that a kill at any
 * moment does not lose the account key. For the kill, a child process plays under ptrace while the
 * parent records the store's files at each stop. Each recorded state is then loaded as a next
 * launch would load it.
 */
#include "app/services/LocalConfigData.h"
#include "common/Outing.h"
#include "engine/core/Files.h"
#include "engine/core/UserDefaults.h"
#include "protocol/GmLoginSelect.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

constexpr const char* kStore = "settings.json";

Driver::Options inFolder(const TemporaryFolder& data)
{
    return {.dataFolder = data.path(), .loginHost = privateLoopbackHost(), .standin = true};
}

std::string signInLog(const TemporaryFolder& data)
{
    // Made before the game, so it also catches what is logged while the settings are first loaded.
    const LogCapture log;
    Driver game(inFolder(data));
    Outing outing(game);
    EXPECT_TRUE(outing.signIn() && outing.startTutorial());
    return log.text();
}

/// The store and whatever is being written beside it: name and content.
using DiskState = std::map<std::string, std::string>;

DiskState stateOf(const TemporaryFolder& data)
{
    DiskState state;
    // Matching by prefix also takes in settings.json.new, the half of a save that a kill may leave
    // behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(data.path()))
        if (const std::string name = entry.path().filename(); name.starts_with(kStore))
            state[name] = Files::readPath(entry.path()).value_or("");
    return state;
}

/// Makes an account, launches again, and changes an option, which the way out saves.
[[noreturn]] void playTraced(const TemporaryFolder& data)
{
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    // The first stop hands control to the parent, which from then on resumes the game one system
    // call at a time.
    raise(SIGSTOP);
    bool played = false;
    {
        Driver game(inFolder(data));
        Outing outing(game);
        played = outing.signIn() && outing.startTutorial() && outing.enterLobby();
        game.restart();
        played = played && outing.signIn();
        LocalConfigData::m_pInst->m_bMusic = false;
    }
    // Leaves without returning into the forked test, whose own clean-up would remove the folder
    // the parent is still reading.
    _exit(played ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Only a system call changes the disk, so halting the game at each of them shows all that a kill could leave.
std::vector<DiskState> statesAtEverySystemCall()
{
    const TemporaryFolder data;
    const pid_t game = fork();
    if (game == 0)
        playTraced(data);

    std::vector<DiskState> states;
    int status = 0;
    while (waitpid(game, &status, 0) == game && WIFSTOPPED(status)) {
        // Most stops change nothing on disk, so a state is kept only when it differs from the one
        // before.
        if (DiskState state = stateOf(data); states.empty() || state != states.back())
            states.push_back(std::move(state));
        // These two signals come from the tracing and are swallowed. Others are passed on, so a
        // crash still ends the game.
        const long signal = WSTOPSIG(status) == SIGTRAP || WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
        ptrace(PTRACE_SYSCALL, game, nullptr, signal);
    }
    EXPECT_EQ(status, 0);
    return states;
}

/// What the next launch finds, and still has once it has saved something itself.
std::string keyAfterKill(const DiskState& state)
{
    const TemporaryData data;
    for (const auto& [name, content] : state)
        data.write(name, content);
    UserDefaults& defaults = UserDefaults::shared();
    defaults.load();
    // Forces a save on top of whatever the kill left, leftovers included.
    defaults.setBool("launched again", true);
    EXPECT_TRUE(defaults.flush());
    defaults.load();
    return defaults.getString(GmLoginSelect::kAccountKey);
}

} // namespace

TEST(BrokenSettings, ACorruptStoreIsNamedAndTheGameGoesOn)
{
    const TemporaryFolder data;
    data.write(kStore, R"({"lang": "0", "reversiid": "half)");
    EXPECT_THAT(signInLog(data), testing::HasSubstr(data.path() + "/settings.json cannot be read"));
}

TEST(BrokenSettings, AnUnwritableStoreIsNamedAndTheGameGoesOn)
{
    const TemporaryFolder data;
    // A folder with something in it takes the place of the new file, so that file cannot be opened
    // for writing.
    data.write("settings.json.new/obstacle", ""); // Permissions would not stop root.
    EXPECT_THAT(signInLog(data), testing::HasSubstr("cannot write " + data.path() + "/settings.json"));
}

TEST(BrokenSettings, AKillAtAnyMomentKeepsTheAccountKey)
{
    const std::vector<DiskState> states = statesAtEverySystemCall();
    std::string key;
    int statesWithKey = 0;
    for (const DiskState& state : states) {
        const std::string found = keyAfterKill(state);
        // States from before the account exists may lack the key. Once it has been seen, each
        // later state must give the same one.
        if (key.empty())
            key = found;
        EXPECT_EQ(found, key) << testing::PrintToString(state);
        statesWithKey += !found.empty();
    }
    EXPECT_GT(statesWithKey, 2) << "the store was never rewritten with the key in it";
}
