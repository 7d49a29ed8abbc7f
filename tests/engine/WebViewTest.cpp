/*
 * Loads pages from the package and from a local test server into a WebView, then checks the state,
 * text, address and rendered pixels. Loading goes on in the background: open starts it, and settle
 * runs posted work until the view leaves the Loading state, so results may be read only after
 * settle. The tests cover redirects, links, scrolling, failures, limits on costly pages and which
 * addresses a page may reach. WebAddressTest checks the rules for resolving addresses on their
 * own, without a view.
 */
#include "engine/ui/WebView.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/web/WebAddress.h"
#include "support/Stage.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr Color kRed = {255, 0, 0};
constexpr Color kBlue = {0, 0, 255};

std::string times(int count, const std::string& text)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

std::string pngOf(const Bitmap& bitmap)
{
    // The PNG is written to a file and read back, because the server needs its bytes. The folder
    // lasts only for this call.
    const TemporaryFolder folder;
    bitmap.savePng(folder.path() + "/picture.png");
    return Files::readPath(folder.path() + "/picture.png").value();
}

struct WebViewThreadedTest : testing::Test {
    WebViewThreadedTest() { view->setFailureText("Sorry"); }

    WebView::State settle()
    {
        // A load that never ends fails here, so a hanging page cannot pass unnoticed.
        EXPECT_TRUE(runPostedUntil([this] { return view->state() != WebView::State::Loading; }));
        return view->state();
    }

    WebView::State open(const std::string& url)
    {
        view->loadUrl(url);
        return settle();
    }

    WebView::State openHtml(const std::string& html)
    {
        // Every page is served under the same path, so relative links resolve against /dir/ and a
        // new call replaces the previous page.
        server.serve("/dir/page", {html});
        return open(server.url("/dir/page"));
    }

    /// On the first word of a page with the default margins.
    static constexpr Vec2 kFirstWord = {24, 1170};

    // Declared first and so destroyed last, after the stage and the view that may still be loading
    // from it.
    WebServer server;
    Stage stage;
    Handle<WebView> view = Stage::addBox<WebView>({0, 600, 560, 600});
};

} // namespace

TEST_F(WebViewThreadedTest, ShowsEveryPageOfThePackageWithItsStyleSheet)
{
    for (const std::string page : {"notice", "terms", "privacy"})
        for (const std::string language : {"en", "kr", "jp"}) {
            SCOPED_TRACE(page + language);
            // Asserted, because the checks of text and colour would mean nothing for a page that
            // did not load.
            ASSERT_EQ(open("package:pages/" + page + "_" + language + ".html"), WebView::State::Shown);
            EXPECT_GT(view->text().size(), 200u);
            // The background colour comes from the style sheet, so this pixel shows that the sheet
            // was found and applied.
            EXPECT_EQ(stage.render().at(4, 4), (Color{0xFF, 0xF7, 0xE8}));
        }
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(WebViewThreadedTest, FetchesStyleSheetsAndPicturesRelativeToWhereTheRedirectEnded)
{
    server.serve("/start", {.status = 302, .headers = "Location: /dir/page\r\n"});
    // Relative to /start the sheet would be /look.css, which is not served. Only the address after
    // the redirect leads to /dir/look.css.
    server.serve("/dir/page", {"<link rel=stylesheet href=look.css><img src='../red.png'><script>hidden()</script>Hi"});
    server.serve("/dir/look.css", {"html { background: #0000FF } body { margin: 0 }"});
    server.serve("/red.png", {pngOf(Bitmap(40, 40, kRed))});

    ASSERT_EQ(open(server.url("/start")), WebView::State::Shown);
    const Bitmap frame = stage.render();
    // With the body margin at 0 the picture of 40 by 40 fills the corner, so (20, 20) is its
    // middle.
    EXPECT_EQ(frame.at(20, 20), kRed);
    EXPECT_EQ(frame.at(300, 500), kBlue);
    // The content of the script element must not show up as text.
    EXPECT_EQ(view->text(), "Hi");
}

TEST_F(WebViewThreadedTest, ATapFollowsALinkButADragOrTheWheelScrolls)
{
    server.serve("/dir/next", {"Arrived"});
    openHtml("<a href=next>Onwards</a>" + times(100, "<p>More</p>"));

    // Starts on the link itself, so it would leave the page if a drag counted as a tap.
    Stage::drag(kFirstWord, kFirstWord + Vec2{0, 25});
    EXPECT_FLOAT_EQ(view->offset(), 25);
    // One step back is more than the 25 scrolled, and the offset stops at 0.
    Director::shared().wheel(view->worldCenter(), 1);
    EXPECT_EQ(view->offset(), 0);
    // Hits the middle of the view, where there is plain text and no link, so the address stays the
    // same.
    Stage::tap(view);
    EXPECT_EQ(view->url(), server.url("/dir/page"));

    Stage::tap(kFirstWord);
    settle();
    EXPECT_EQ(view->text(), "Arrived");
}

TEST_F(WebViewThreadedTest, JapaneseWrapsToTheWidth)
{
    openHtml(times(100, "ひらがなとカタカナ"));
    // The 900 characters contain no space. If lines broke only at spaces, the text would be a
    // single line with almost nothing to scroll.
    EXPECT_GT(view->maxOffset(), 300);
}

TEST_F(WebViewThreadedTest, WhatCannotBeLoadedShowsTheMessage)
{
    const LogCapture log;
    for (const std::string& url :
         {server.url("/absent"), std::string(), std::string("package:pages/absent.html"),
          std::string("package:deployment.json"), std::string("package:pages/../deployment.json"),
          "file://" + Files::fullPath("pages/terms_en.html"), Files::fullPath("pages/terms_en.html")}) {
        EXPECT_EQ(open(url), WebView::State::Failed) << url;
        EXPECT_EQ(view->text(), "Sorry");
    }
    // A failure must not stick: the same view shows the next good page.
    EXPECT_EQ(openHtml("Fine"), WebView::State::Shown);
}

TEST_F(WebViewThreadedTest, ARemotePageReachesNothingOfThePackage)
{
    const LogCapture log;
    // Tries the package directly and then through a base address that would turn a harmless
    // relative name into a package one.
    openHtml("<link rel=stylesheet href='package:pages/style.css'><base href='package:pages/'>"
             "<link rel=stylesheet href='style.css'><a href='package:pages/terms_en.html'>Terms</a>");
    // White means that the package's style sheet was not applied.
    EXPECT_EQ(stage.render().at(4, 4), kWhite);
    Stage::tap(kFirstWord);
    settle();
    EXPECT_THAT(view->url(), Not(testing::StartsWith("package:")));
}

TEST_F(WebViewThreadedTest, HostilePagesAreRefusedOrBounded)
{
    const LogCapture log;
    std::string misnested = "<p>";
    // By the HTML rules, tags left open are reopened in each later paragraph, and the different
    // ids keep them from being treated as repeats. 1900 tags in 1900 paragraphs would make about
    // 3.6 million elements.
    for (int tag = 0; tag < 1900; ++tag)
        misnested += "<b id=" + std::to_string(tag) + ">";
    for (const std::string& html :
         {times(3000, "<div>"), misnested + times(1900, "<p>x"), "<style>" + times(20'000, "@media all{"),
          times(300'000, "x"), times(40, "<div style='float: left'>a ") + "b c",
          "<style>i " + times(20, "div ") + "{ color: red }</style>" + times(44, "<div>")})
        EXPECT_EQ(openHtml(html), WebView::State::Failed) << html.substr(0, 40);

    std::string bomb = pngOf(Bitmap(1, 1, kRed));
    // A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first, so a 1 in the second byte adds 65536.
    bomb[17] = bomb[21] = 1; // Its header now claims 65537 pixels each way.
    server.serve("/dir/bomb.png", {bomb});
    // The sheet imports itself, which must end instead of being fetched forever.
    server.serve("/dir/loop.css", {"@import url(loop.css);"});
    std::string html =
        "<link rel=stylesheet href=loop.css><table><td colspan=2000000000 rowspan=2000000000>Cell</table>"
        "<img src=bomb.png><p style='font-size: 900000px'>Big";
    html += "<style>p" + times(1900, ":not(") + "a" + times(1900, ")") + "{ color: red }</style>";
    for (int picture = 0; picture < 200; ++picture)
        html += "<img src=" + std::to_string(picture) + ">";
    // Unlike the pages above, this one is shown, with its excessive parts cut down or left out.
    EXPECT_EQ(openHtml(html), WebView::State::Shown);
    // The page names 200 different pictures, so the number of fetches has to be capped well below
    // that.
    EXPECT_LT(server.requests().size(), 40u);
    EXPECT_THAT(log.text(), Not(HasSubstr("bomb.png")));
}

TEST_F(WebViewThreadedTest, AViewMayGoWhileItsPageIsOnItsWay)
{
    server.serve("/slow", {.silent = true});
    view->loadUrl(server.url("/slow"));
    view.remove();
    // Both the scene's hold and the fixture's own have to go before the view can be destroyed.
    view = nullptr;
    Stage::frame();
    // The one node left is the stage's scene, so the unfinished load does not keep the view alive.
    EXPECT_EQ(Node::aliveCount(), 1);
}

TEST(WebAddressTest, ResolvesOnlyWhatMayBeOpened)
{
    const std::string local = "package:pages/a.html";
    const std::string remote = "https://host/dir/a.html?x=1";
    // Base, reference and expected address, the last being empty where the reference is refused. A
    // package page may lead to the web but a web page never into the package, and the encoded dots
    // must be refused just like plain ones.
    const std::string cases[][3] = {
        {local, "b.css", "package:pages/b.css"},
        {local, "http://host/", "http://host/"},
        {local, "../deployment.json", ""},
        {local, "%2E%2E/deployment.json", ""},
        {local, "/etc/passwd", ""},
        {local, "file:///etc/passwd", ""},
        {local, "package:fonts/Fallback.otf", ""},
        {remote, "../b.png?v=2&w=3", "https://host/b.png?v=2&w=3"},
        {remote, "a%20b.png", "https://host/dir/a%20b.png"},
        {remote, "//other/b", "https://other/b"},
        {remote, "#top", ""},
        {remote, "file:///etc/passwd", ""},
        {remote, "package:pages/a.html", ""},
        {remote, "mailto:someone@host", ""},
        {remote, "javascript:run()", ""},
    };
    for (const auto& [base, reference, expected] : cases)
        EXPECT_EQ(WebAddress::resolve(base, reference).value_or(""), expected) << reference;
}
