/*
 * Gives a test its own folders, log and loopback address, partly by redirecting state that the
 * whole process shares; so two captures must not overlap, and packages have to end in the reverse
 * order of their start.
 */
#include "support/Sandbox.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/core/UserDefaults.h"
#include "framework/text/Format.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "tamberly-test-XXXXXX")
{
    // Replaces the six X's in `m_path` itself, so the member holds the real name from here on.
    if (!mkdtemp(m_path.data()))
        std::abort();
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TemporaryFolder::write(std::string_view name, std::string_view content) const
{
    const fs::path file = fs::path(m_path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

TemporaryPackage::TemporaryPackage() : m_realPackage(Files::packageFolder())
{
    Files::setPackageFolder(path());
    Problems::clear();
}

TemporaryPackage::~TemporaryPackage()
{
    // Comes before the base class removes the folder, so `Files` does not point to a folder that
    // is gone.
    Files::setPackageFolder(m_realPackage);
    Problems::clear();
}

void TemporaryPackage::borrow(std::string_view name) const
{
    const fs::path copy = fs::path(path()) / name;
    fs::create_directories(copy.parent_path());
    fs::copy(fs::path(m_realPackage) / name, copy, fs::copy_options::recursive);
}

TemporaryData::TemporaryData()
{
    Files::setDataFolder(path());
    // Has to follow the change of folder, or the defaults would be loaded from the former one.
    UserDefaults::shared().load();
}

LogCapture::LogCapture()
{
    redirectLog([this](std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_text.append(line).push_back('\n');
    });
}

LogCapture::~LogCapture()
{
    redirectLog({});
}

std::string LogCapture::text() const
{
    const std::lock_guard lock(m_mutex);
    return m_text;
}

std::string privateLoopbackHost()
{
    const int process = getpid(); // At most 22 bits.
    // Process 70000 = 65536 + 17 * 256 + 112 gets 65, 17 and 112 as the last three numbers; with
    // 22 bits the first of them stays within 64 to 127.
    return format("127.%d.%d.%d", 64 + (process >> 16), process >> 8 & 0xFF, process & 0xFF);
}
