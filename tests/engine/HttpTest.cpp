/*
 * Sends requests to local servers and checks what a response holds, why a request fails and what
 * becomes of its callback. Answers arrive as work posted to the main thread, so nothing is
 * delivered until a test runs that work; fetch() does so and turns a request into a plain call. An
 * HttpRequest has to be kept while its answer is wanted, because dropping it cancels the callback.
 */
#include "engine/net/Http.h"

#include "engine/core/MainThread.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

#include <limits>

using testing::HasSubstr;

namespace {

HttpResponse fetch(const std::string& url, HttpLimits limits = {})
{
    HttpResponse response;
    // Declared after response and so destroyed before it, which keeps the callback from writing to
    // a variable that is gone.
    const HttpRequest request(
        url, [&](const HttpResponse& answer) { response = answer; }, limits);
    EXPECT_TRUE(runPostedUntil([&] { return !request.pending(); }));
    return response;
}

WebServer::Page redirectTo(const std::string& location)
{
    // The headers are raw text, so the line has to bring its own line ending.
    return {.status = 302, .headers = "Location: " + location + "\r\n"};
}

TEST(HttpThreaded, FollowsARedirectAndKeepsEveryByte)
{
    WebServer server;
    // The length of 3 is needed: without it the string would end at the zero byte. The body is
    // 100,003 bytes long.
    const std::string body = std::string("a\0b", 3) + std::string(100'000, 'x');
    server.serve("/old", redirectTo("/new"));
    server.serve("/new", {.body = body, .headers = "Content-Type: image/png\r\n"});

    // The limit equals the size of the body, so a body that just fills it must pass.
    const HttpResponse response = fetch(server.url("/old"), {.bytes = body.size()});

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.contentType, "image/png");
    EXPECT_EQ(response.url, server.url("/new"));
}

TEST(HttpThreaded, FailsOutsideItsBounds)
{
    const TemporaryFolder folder;
    folder.write("secret", "secret");
    const std::string localFile = "file://" + folder.path() + "/secret";
    WebServer server;
    server.serve("/loop", redirectTo("/loop"));
    // The first address is plain http, so the scheme has to be checked again at the redirect.
    server.serve("/escape", redirectTo(localFile));
    server.serve("/large", {.body = std::string(1001, 'x')});
    server.serve("/silent", {.silent = true});

    const struct {
        std::string url;
        const char* reason;
        HttpLimits limits;
    } cases[] = {{localFile, "not an http"},
                 {server.host() + "/large", "not an http"},
                 {server.url("/missing"), "404"},
                 {server.url("/loop"), "redirects"},
                 {server.url("/escape"), "\"file\" not supported"},
                 {server.url("/large"), "too large", {.bytes = 1000}},
                 {server.url("/silent"), "timed out", {.milliseconds = 50}}};
    for (const auto& [url, reason, limits] : cases) {
        const HttpResponse response = fetch(url, limits);
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        // Bytes received before a failure are not handed out.
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST(HttpThreaded, VerifiesCertificatesAndNeverDowngrades)
{
    WebServer plain;
    WebServer secure(WebServer::Scheme::Https);
    secure.serve("/", {.body = "hello"});
    secure.serve("/downgrade", redirectTo(plain.url("/")));

    // Has to come before trust(), after which the same address succeeds.
    EXPECT_THAT(fetch(secure.url("/")).error, HasSubstr("certificate"));
    secure.trust();
    EXPECT_EQ(fetch(secure.url("/")).body, "hello");
    EXPECT_FALSE(fetch(secure.url("/downgrade")).succeeded());
    // The downgrade must be refused before a connection is used: the plain server has seen no
    // request at all.
    EXPECT_THAT(plain.requests(), testing::IsEmpty());
}

TEST(HttpThreaded, DroppingARequestCancelsIt)
{
    WebServer server;
    server.serve("/silent", {.silent = true});
    // The page never answers and the limit is as long as an int allows, so nothing but the drop
    // can end this request.
    HttpRequest request(server.url("/silent"), [](const HttpResponse&) { FAIL() << "called after it was dropped"; },
                        {.milliseconds = std::numeric_limits<int>::max()});
    // Waits until the server has the request, so that it is dropped while under way and not before
    // it was sent.
    ASSERT_TRUE(runPostedUntil([&] { return !server.requests().empty(); }));

    request = {};
    // Runs whatever is still posted, so that a callback that escaped the cancelling would show
    // itself here.
    MainThread::runPosted();
}

TEST(HttpThreaded, ACallbackMayReplaceItsOwnRequest)
{
    WebServer server;
    server.serve("/first", {.body = "/second"});
    server.serve("/second", {.body = "done"});
    std::string result;
    HttpRequest request;
    request = HttpRequest(server.url("/first"), [&](const HttpResponse& first) {
        // Destroys the request whose callback is running. The line below still uses first and a
        // captured variable, so both must live until the callback returns.
        request = HttpRequest(server.url(first.body), [&](const HttpResponse& second) { result = second.body; });
        result = first.body;
    });

    EXPECT_TRUE(runPostedUntil([&] { return result == "done"; }));
}

} // namespace
