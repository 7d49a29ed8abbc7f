/*
 * Starts a program with its output and errors on one pipe, reads them line by line, and ends it.
 * The object owns both the child and the pipe's reading end. m_id is 0 when there is no child left
 * to wait for, so a number that the system may have given to another process is not signalled.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace {

constexpr int kPatienceMilliseconds = 60'000;
constexpr size_t kReadSize = 4096;

} // namespace

Process::Process(std::vector<std::string> words)
{
    // One longer than the words: the last pointer stays null, which ends the list. The others
    // point into words, which outlives the call that starts the program.
    std::vector<char*> arguments(words.size() + 1);
    for (size_t index = 0; index < words.size(); ++index)
        arguments[index] = words[index].data();

    int ends[2];
    // The child keeps just the two duplicates made below, as duplicating clears the close-on-exec
    // flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDERR_FILENO);
    if (posix_spawnp(&m_id, arguments[0], &files, nullptr, arguments.data(), environ) != 0)
        m_id = 0;
    posix_spawn_file_actions_destroy(&files);
    // While this process held a writing end, the reader would not see the output end.
    close(ends[1]);
    m_output = ends[0];
}

Process::~Process()
{
    if (m_id > 0)
        kill(m_id, SIGTERM);
    waitForEnd();
    close(m_output);
}

bool Process::readMore()
{
    pollfd readable = {.fd = m_output, .events = POLLIN};
    char bytes[kReadSize];
    const ssize_t count = poll(&readable, 1, kPatienceMilliseconds) > 0 ? read(m_output, bytes, sizeof bytes) : 0;
    if (count > 0)
        m_unread.append(bytes, count);
    return count > 0;
}

std::optional<std::string> Process::waitForLine(std::string_view start)
{
    do {
        for (size_t end; (end = m_unread.find('\n')) != std::string::npos;) {
            std::string line = m_unread.substr(0, end);
            m_unread.erase(0, end + 1);
            // Lines that do not match are used up, so waits must follow the order of the output.
            if (line.starts_with(start))
                return line;
        }
    } while (readMore());
    return std::nullopt;
}

bool Process::waitForEnd()
{
    int status = 0;
    // A status of 0 means an exit code of 0 and no signal.
    return m_id > 0 && waitpid(std::exchange(m_id, 0), &status, 0) > 0 && status == 0;
}

std::string siblingProgram(std::string_view name)
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename(name);
}
