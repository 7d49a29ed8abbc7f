/*
 * Runs each request on its own worker thread and brings the response back through MainThread. The
 * job belongs to its handle, so dropping the handle cancels the transfer and joins the thread. The
 * address check and the percent-encoding stand apart from this and keep no state.
 */
#include "engine/net/Http.h"

#include "engine/core/MainThread.h"
#include "engine/net/HttpTransfer.h"

#include <strings.h>

#include <algorithm>
#include <thread>
#include <utility>

/// Its handle is its only owner. The worker holds a weak pointer that it never locks, so the job always ends on the
/// rendering thread.
class HttpRequest::Job : public std::enable_shared_from_this<Job> {
public:
    Job(std::string url, Callback callback, HttpLimits limits)
        : m_transfer(std::move(url), limits), m_callback(std::move(callback))
    {
    }

    ~Job()
    {
        // Cancelling has to come first, or the join would wait for the whole transfer. The join in
        // turn keeps m_transfer alive until the worker is done with it.
        m_transfer.cancel();
        m_worker.join();
    }

    void start()
    {
        // weak_from_this needs a shared owner, which does not exist yet in the constructor; that
        // is why starting is a separate step.
        m_worker = std::thread([this, weak = weak_from_this()] {
            MainThread::post([weak, response = m_transfer.run()] {
                // The lock fails if the request was dropped meanwhile, and otherwise keeps the job
                // alive while the callback drops its handle. The callback is taken out first, so
                // pending() is already false inside it.
                if (const auto job = weak.lock())
                    std::exchange(job->m_callback, nullptr)(response);
            });
        });
    }

    bool pending() const { return m_callback != nullptr; }

private:
    HttpTransfer m_transfer;
    Callback m_callback;
    std::thread m_worker;
};

HttpRequest::HttpRequest(std::string url, Callback callback, HttpLimits limits)
    : m_job(std::make_shared<Job>(std::move(url), std::move(callback), limits))
{
    m_job->start();
}

bool HttpRequest::pending() const
{
    return m_job && m_job->pending();
}

bool Http::isWebAddress(std::string_view url)
{
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // The byte is unsigned so that those from 0x80 up do not turn negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == '\x7F'; };
    return (startsWith("http://") || startsWith("https://")) && std::none_of(url.begin(), url.end(), isBlankOrControl);
}

std::string Http::escape(std::string_view value)
{
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";

    std::string escaped;
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (kUnreserved.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
    return escaped;
}
