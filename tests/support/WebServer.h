#pragma once

#include "support/Sandbox.h"

#include <openssl/types.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A small HTTP or HTTPS server on a free loopback port. It serves one connection at a time.
class WebServer {
public:
    enum class Scheme { Http, Https };

    struct Page {
        std::string body;
        int status = 200;
        /// Whole lines, each ending in "\r\n".
        std::string headers;
        /// Never answers, and waits for the client to hang up.
        bool silent = false;
    };

    /// An HTTPS server has a fresh self-signed certificate, which nobody trusts yet.
    explicit WebServer(Scheme scheme = Scheme::Http);
    ~WebServer();

    /// Makes the process's HTTP client accept this server's certificate.
    void trust() const;
    /// Any other path is answered with 404.
    void serve(const std::string& path, Page page);

    /// Address and port.
    std::string host() const;
    std::string url(const std::string& path) const;
    /// The paths asked for so far, with their queries.
    std::vector<std::string> requests() const;

private:
    void acceptConnections();
    void answer(BIO* connection);
    Page lookUp(const std::string& target);

    TemporaryFolder m_folder;
    SSL_CTX* m_tls = nullptr;
    int m_listener = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, Page> m_pages;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

/// Runs what is posted to the rendering thread until `done` holds. False when it never does.
[[nodiscard]] bool runPostedUntil(const std::function<bool()>& done);
