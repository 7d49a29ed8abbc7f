#pragma once

#include "engine/net/Http.h"

#include <curl/curl.h>

#include <atomic>

/// The blocking half of an `HttpRequest`.
class HttpTransfer {
public:
    HttpTransfer(std::string url, HttpLimits limits);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Call once.
    HttpResponse run();
    /// Makes `run` return promptly. Safe from any thread.
    void cancel();

private:
    void applyLimits();
    CURLcode perform();
    void describe(CURLcode result);
    static size_t receive(char* bytes, size_t size, size_t count, void* transfer);

    HttpLimits m_limits;
    HttpResponse m_response;
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    char m_error[CURL_ERROR_SIZE] = {};
    std::atomic<bool> m_cancelled = false;
};
