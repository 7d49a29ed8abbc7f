/*
 * Performs one GET with libcurl, blocking the thread that calls run. The constructor sets up the
 * handles, perform drives them until the transfer ends or is cancelled, receive collects the body
 * along the way, and describe turns the outcome into the response. Another thread may call cancel
 * meanwhile, but the object has to outlive run.
 */
#include "engine/net/HttpTransfer.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr int kPollMilliseconds = 1000;

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

std::string textInfo(CURL* easy, CURLINFO what)
{
    // libcurl leaves a null pointer for what it does not know, such as a content type that was not
    // sent.
    const char* text = nullptr;
    curl_easy_getinfo(easy, what, &text);
    return text ? text : "";
}

} // namespace

HttpTransfer::HttpTransfer(std::string url, HttpLimits limits) : m_limits(limits), m_response{.url = std::move(url)}
{
    // A static local, so libcurl's global set-up runs once, before the first handle is made.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    m_easy = curl_easy_init();

    curl_easy_setopt(m_easy, CURLOPT_URL, m_response.url.c_str());
    // libcurl keeps the addresses of m_error and of this object, so the object must stay in place
    // while the handle is in use.
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // A name look-up cannot be interrupted; without this, cancelling would freeze the screen until it ends.
    curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
    applyLimits();
}

HttpTransfer::~HttpTransfer()
{
    curl_easy_cleanup(m_easy);
    curl_multi_cleanup(m_multi);
}

void HttpTransfer::applyLimits()
{
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // What began in private, such as a query with a key, stays private.
    const bool secure = curl_strnequal(m_response.url.c_str(), "https", sizeof "https" - 1);
    // A request that starts over http may be redirected to either scheme.
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : kProtocols);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, long{m_limits.redirects});
    // Limits the transfer as a whole, not each wait for data.
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, long{m_limits.milliseconds});
    if (const char* authorities = std::getenv("SSL_CERT_FILE"))
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, authorities);
}

// Serves one run per object, since the response is moved out at the end.
HttpResponse HttpTransfer::run()
{
    if (!Http::isWebAddress(m_response.url))
        return {.url = m_response.url, .error = "not an http or https address"};

    curl_multi_add_handle(m_multi, m_easy);
    describe(perform());
    curl_multi_remove_handle(m_multi, m_easy);
    // Drops the partial body of a broken transfer as well as the page that came with an error
    // status.
    if (!m_response.succeeded())
        m_response.body.clear();
    return std::move(m_response);
}

void HttpTransfer::cancel()
{
    // The flag is set before the wake-up, so a poll that is cut short finds it when the loop
    // checks again.
    m_cancelled = true;
    curl_multi_wakeup(m_multi);
}

CURLcode HttpTransfer::perform()
{
    int count = 0;
    while (!m_cancelled && curl_multi_perform(m_multi, &count) == CURLM_OK) {
        // The multi handle drives a single transfer, so a message means that this one has ended.
        if (const CURLMsg* done = curl_multi_info_read(m_multi, &count))
            return done->data.result;
        // Returns on network activity, on a wake-up from cancel, or after a second at most.
        if (curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK)
            break;
    }
    // Stands for a cancelled transfer and also for a failure of the multi handle itself.
    return CURLE_ABORTED_BY_CALLBACK;
}

void HttpTransfer::describe(CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    m_response.status = static_cast<int>(status);
    m_response.contentType = textInfo(m_easy, CURLINFO_CONTENT_TYPE);
    m_response.url = textInfo(m_easy, CURLINFO_EFFECTIVE_URL);

    // receive refuses data that would pass the limit, and libcurl reports that refusal as a write
    // error.
    if (result == CURLE_WRITE_ERROR)
        m_response.error = "the answer is too large";
    else if (result != CURLE_OK)
        m_response.error = *m_error ? m_error : curl_easy_strerror(result);
    else if (!isSuccess(m_response.status))
        m_response.error = "the server answered " + std::to_string(status);
}

size_t HttpTransfer::receive(char* bytes, size_t size, size_t count, void* transfer)
{
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const size_t length = size * count;
    // Taking fewer bytes than offered makes libcurl stop. With a limit of 10 and 8 bytes held, a
    // piece of 2 still fits, while a piece of 3 is refused whole.
    if (self.m_response.body.size() + length > self.m_limits.bytes)
        return 0;
    self.m_response.body.append(bytes, length);
    return length;
}
