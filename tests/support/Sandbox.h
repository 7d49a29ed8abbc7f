#pragma once

#include <mutex>
#include <string>
#include <string_view>

/// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return m_path; }
    void write(std::string_view name, std::string_view content) const;

private:
    std::string m_path;
};

/// Puts a package of the test's own in place of the real one: empty, until `write` and `borrow` fill it.
class TemporaryPackage : public TemporaryFolder {
public:
    TemporaryPackage();
    ~TemporaryPackage();

    /// Takes a file or folder over from the real package.
    void borrow(std::string_view name) const;

private:
    std::string m_realPackage;
};

/// An empty data folder with empty user defaults.
class TemporaryData : public TemporaryFolder {
public:
    TemporaryData();
};

/// Keeps the log instead of printing it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::string text() const;

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};

/// An address of 127.0.0.0/8 that no other test process uses, so that fixed ports never collide.
std::string privateLoopbackHost();
