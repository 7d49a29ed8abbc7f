#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// Another program, with this one's environment. It is asked to end, and waited for, when this goes.
class Process {
public:
    /// The first word is looked for on the search path unless it holds a slash.
    explicit Process(std::vector<std::string> words);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return m_id; }
    /// The next line of its output or log that starts so; nothing when it ends, or is silent for too long, instead.
    std::optional<std::string> waitForLine(std::string_view start);
    /// Whether it ended well.
    bool waitForEnd();

private:
    bool readMore();

    pid_t m_id = 0;
    int m_output = -1;
    std::string m_unread;
};

/// One of the project's programs, which all lie in one folder.
std::string siblingProgram(std::string_view name);
