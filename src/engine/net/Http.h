#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Empty after a failure.
    std::string body;
    std::string contentType;
    /// Where the redirects ended.
    std::string url;
    /// Why it failed; empty after a success.
    std::string error;

    /// The whole body arrived, with a status of 2xx.
    bool succeeded() const { return error.empty(); }
};

struct HttpLimits {
    int milliseconds = 20'000;
    size_t bytes = 8 << 20;
    int redirects = 5;
};

/// One GET over http or https, on a thread of its own. Certificates are verified against the system's authorities, or
/// against the file that `SSL_CERT_FILE` names. Rendering thread only.
///
/// The callback runs once, through `MainThread`, and may drop its own request. Dropping a request before that cancels
/// it: its thread is joined, and the callback never runs.
class [[nodiscard]] HttpRequest {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpRequest() = default;
    HttpRequest(std::string url, Callback callback, HttpLimits limits = {});
    HttpRequest(HttpRequest&&) = default;
    HttpRequest& operator=(HttpRequest&&) = default;

    /// True until the callback is called.
    bool pending() const;

private:
    class Job;
    std::shared_ptr<Job> m_job;
};

namespace Http {

/// Starts with "http://" or "https://", and holds no space or control character.
bool isWebAddress(std::string_view url);

/// Percent-encodes a value for a query.
std::string escape(std::string_view value);

} // namespace Http
