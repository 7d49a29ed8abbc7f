/*
 * Answers requests on a thread of its own, from pages that a test puts in a map. The constructor
 * has the socket listening before it starts that thread, and the destructor shuts the socket down
 * to end it. An accepted connection gets at most one lookup and one reply, then is closed. The
 * mutex guards the pages and the request list, which both sides use while the thread runs.
 */
#include "support/WebServer.h"

#include "engine/core/MainThread.h"
#include "framework/text/Format.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr const char* kCertificateFile = "/certificate.pem";
constexpr long kCertificateSeconds = 3600;
constexpr auto kPatience = std::chrono::seconds(60);

X509* selfSignedCertificate(EVP_PKEY* key)
{
    X509* certificate = X509_new();
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kCertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
    // Issuer and subject are one name and the key signs its own certificate, so a client that is
    // given this file needs no other to verify it.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
}

SSL_CTX* createTlsContext(const std::string& certificatePath)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = selfSignedCertificate(key);
    BIO* file = BIO_new_file(certificatePath.c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    BIO_free(file);

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}

int listenOnFreePort(int listener)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {inet_addr(kAddress)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // No port was set, so `bind` picks a free one, and only then can `getsockname` read it back.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        std::abort();
    return ntohs(address.sin_port);
}

/// Empty when the client hangs up first.
std::string readTarget(BIO* connection)
{
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n"); head += byte)
        if (BIO_read(connection, &byte, 1) != 1)
            return {};
    // `GET /a?b=1 HTTP/1.1` has its first space at 3, so this returns the 6 characters of `/a?b=1`
    // from 4.
    const size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

} // namespace

WebServer::WebServer(Scheme scheme)
    : m_tls(scheme == Scheme::Https ? createTlsContext(m_folder.path() + kCertificateFile) : nullptr),
      m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), m_port(listenOnFreePort(m_listener))
{
    // A write to a client that has gone then fails instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", kAddress, true);
    m_thread = std::thread(&WebServer::acceptConnections, this);
}

WebServer::~WebServer()
{
    // Wakes a blocked `accept4`, which then fails and ends the loop. The descriptor is closed only
    // after the join, so its number can't be reused under the thread.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
    SSL_CTX_free(m_tls);
}

void WebServer::trust() const
{
    setenv("SSL_CERT_FILE", (m_folder.path() + kCertificateFile).c_str(), true);
}

void WebServer::serve(const std::string& path, Page page)
{
    const std::lock_guard lock(m_mutex);
    m_pages[path] = std::move(page);
}

std::string WebServer::host() const
{
    return format("%s:%d", kAddress, m_port);
}

std::string WebServer::url(const std::string& path) const
{
    return (m_tls ? "https://" : "http://") + host() + path;
}

std::vector<std::string> WebServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void WebServer::acceptConnections()
{
    for (int client = 0; (client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        BIO* connection = BIO_new_socket(client, BIO_CLOSE);
        // The TLS handshake runs within the first read, so a failed one looks like a client that
        // hung up.
        if (m_tls)
            connection = BIO_push(BIO_new_ssl(m_tls, /*client=*/0), connection);
        answer(connection);
        BIO_free_all(connection);
    }
}

void WebServer::answer(BIO* connection)
{
    const std::string target = readTarget(connection);
    if (target.empty())
        return;

    const Page page = lookUp(target);
    if (page.silent) {
        // Blocks until the client closes or sends a second request head; nobody else is served
        // meanwhile.
        readTarget(connection);
        return;
    }
    // The body is appended outside the format, since `%s` would stop at a zero byte.
    const std::string reply = format("HTTP/1.1 %d Status\r\nConnection: close\r\nContent-Length: %zu\r\n%s\r\n",
                                     page.status, page.body.size(), page.headers.c_str()) +
                              page.body;
    BIO_write(connection, reply.data(), static_cast<int>(reply.size()));
}

// Returns a copy, so the lock isn't held while the reply is written.
WebServer::Page WebServer::lookUp(const std::string& target)
{
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(target);
    const auto found = m_pages.find(target.substr(0, target.find('?')));
    return found != m_pages.end() ? found->second : Page{.body = "No such page", .status = 404};
}

bool runPostedUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Posted work runs before each check, so a condition it has already met returns without a
    // sleep.
    for (MainThread::runPosted(); !done(); MainThread::runPosted()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
