/*
 * Reads package files, lists them, and replaces files on disk through POSIX calls. `read` and
 * `list` take names inside the package folder, while `readPath` and `replaceAtomically` take paths
 * as they are. Low-level failures come back as an empty or false result with the reason in
 * `errno`, which `read` turns into a report.
 */
#include "engine/core/Files.h"

#include "engine/core/Problems.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string packageBesideProgram()
{
    // The first `parent_path` drops the program's name, the second its folder: /opt/game/bin/run
    // gives /opt/game/package. If the link cannot be read, the result is the relative path
    // "package".
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "package";
}

std::string g_packageFolder = packageBesideProgram();
std::string g_dataFolder;

class Descriptor {
public:
    // The mode counts only when `open` creates the file; then its owner alone may read and write
    // it.
    Descriptor(const std::string& path, int flags) : m_value(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        // `close` may change `errno`, which callers read after this object is gone.
        const int reason = errno;
        if (isOpen())
            close(m_value);
        errno = reason;
    }

    bool isOpen() const { return m_value >= 0; }
    int value() const { return m_value; }

private:
    int m_value;
};

bool writeToDisk(const std::string& path, std::string_view content)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen())
        return false;
    while (!content.empty()) {
        // `write` may take only part of the content, so the loop goes on with the rest. The macro
        // repeats a call that a signal interrupted.
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.value(), content.data(), content.size()));
        if (written < 0)
            return false;
        content.remove_prefix(static_cast<size_t>(written));
    }
    // The content must be on disk before the caller renames the file, or a crash could leave the
    // final name on incomplete data.
    return fsync(file.value()) == 0;
}

} // namespace

void Files::setPackageFolder(std::string folder)
{
    g_packageFolder = std::move(folder);
}

const std::string& Files::packageFolder()
{
    return g_packageFolder;
}

void Files::setDataFolder(std::string folder)
{
    g_dataFolder = std::move(folder);
    std::error_code error;
    // True only when the folder was newly made, so the permissions of an existing one stay as they
    // are.
    if (fs::create_directories(g_dataFolder, error))
        fs::permissions(g_dataFolder, fs::perms::owner_all, error);
    if (error)
        logLine("cannot create %s: %s", g_dataFolder.c_str(), error.message().c_str());
}

const std::string& Files::dataFolder()
{
    return g_dataFolder;
}

std::string Files::defaultDataFolder(std::string_view program)
{
    // An empty variable counts as unset. Without `HOME` too, the path starts at the current
    // folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / program;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / program;
}

std::string Files::fullPath(std::string_view name)
{
    return g_packageFolder + '/' + std::string(name);
}

std::optional<std::string> Files::read(std::string_view name)
{
    std::optional<std::string> content = readPath(fullPath(name));
    if (!content) {
        // Read at once, before another call can change `errno`.
        const char* reason = std::strerror(errno);
        Problems::report("%s: %s", std::string(name).c_str(), reason);
    }
    return content;
}

std::vector<std::string> Files::list(std::string_view folder)
{
    const fs::path root = fullPath(folder);
    std::vector<std::string> names;
    std::error_code error;
    // An error, such as an absent folder, ends the loop and keeps the names found so far. Each
    // name gets `folder` in front again, so it can be passed to `read`.
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error))
        if (std::error_code ignored; entry->is_regular_file(ignored))
            names.push_back(folder / entry->path().lexically_relative(root));
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Files::readPath(const std::string& path)
{
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen())
        return std::nullopt;

    std::string content;
    std::array<char, size_t{64} * 1024> block;
    // A count of 0 is the end of the file.
    while (const ssize_t count = TEMP_FAILURE_RETRY(::read(file.value(), block.data(), block.size()))) {
        if (count < 0)
            return std::nullopt;
        content.append(block.data(), static_cast<size_t>(count));
    }
    return content;
}

bool Files::replaceAtomically(const std::string& path, std::string_view content)
{
    // In the same folder as the target, because `rename` cannot cross file systems.
    const std::string draft = path + ".new";
    unlink(draft.c_str()); // A crash may have left one, and only a new file is sure to get the private mode.
    if (!writeToDisk(draft, content) || rename(draft.c_str(), path.c_str()) != 0)
        return false;

    // Syncing the folder makes the rename itself last. A failure here is ignored, as the new
    // content is already in place.
    const Descriptor folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen())
        fsync(folder.value());
    return true;
}
