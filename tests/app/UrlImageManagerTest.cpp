/*
 * Runs the manager against a local HTTPS server, and hands the promotion parser broken and escaped
 * answers directly. The fixture's callbacks write what the manager reports into m_promotions and
 * m_heard. Requests end in posted work, so awaitLog runs that work until an expected text is in
 * the log, and only then are the results compared. Where the order of the results matters, a
 * request is awaited before the next one is sent.
 */
#include "app/services/UrlImageManager.h"

#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using EType = UrlImageLoadCompleteCallback::EType;

namespace {

constexpr const char* kSelectPath = "/brassik/api_select_ads_seq.php";
constexpr const char* kReportPath = "/brassik/api_insert_addview.php";

// Ignores the texture it is given: m_heard records who was told and in what order, not which
// picture came.
class Waiter final : public UrlImageLoadCompleteCallback {
public:
    Waiter(EType type, std::string key, std::function<void()> onLoad)
        : UrlImageLoadCompleteCallback(type, std::move(key)), m_onLoad(std::move(onLoad))
    {
    }

    void OnLoadComplete(const Texture&) override { m_onLoad(); }

private:
    std::function<void()> m_onLoad;
};

class UrlImageManagerThreaded : public testing::Test {
protected:
    UrlImageManagerThreaded() { m_server.trust(); }
    // The cache is shared by the whole process, so a picture left under a key here could be found
    // by a later test.
    ~UrlImageManagerThreaded() override { TextureCache::clear(); }

    // Searches the whole log since the fixture began, so a text that an earlier request has logged
    // ends the wait at once. The ASSERT leaves only this helper; the test itself goes on after a
    // failed wait.
    void awaitLog(const std::string& text)
    {
        ASSERT_TRUE(runPostedUntil([&] { return m_log.text().find(text) != std::string::npos; })) << m_log.text();
    }

    void await(EType type, const char* key, const char* name)
    {
        m_manager.AddLoadCallback(std::make_unique<Waiter>(type, key, [this, name] { m_heard.emplace_back(name); }));
    }

    LogCapture m_log;
    WebServer m_server{WebServer::Scheme::Https};
    // With -1 a report carries ads_seq=170, with 9 it carries ads_seq=9.
    int m_promotionNumber = -1;
    std::map<int, PromotionButtons> m_promotions;
    std::vector<std::string> m_heard;
    // Declared last so that it is destroyed first, while the members its callbacks write to still
    // exist.
    UrlImageManager m_manager{
        {.promotionNumber = [this] { return m_promotionNumber; },
         .addBrassikData = [this](int number, const PromotionButtons& buttons) { m_promotions[number] = buttons; },
         .onUrlLoaded = [this](bool succeeded) { m_heard.emplace_back(succeeded ? "success" : "failure"); }},
        {.promotionHost = m_server.host(), .promotionKey = "k3y&="}};
};

TEST_F(UrlImageManagerThreaded, FetchesThePromotionsButtons)
{
    // One answer combines escapes without backslashes, a missing btn2_text, a second entry and an
    // HTML comment after the array.
    m_server.serve(kSelectPath, {.body = R"([{"btn1_text": "uD55CuAE00 go", "btn1_url": "https://a/u0041",
                                              "btn2_url": "https://b"}, {"btn1_text": "second"}] <!-- 3 ms -->)"});
    m_manager.LoadBrassikUrl(42);
    awaitLog("btn1_text");

    EXPECT_THAT(m_server.requests(), ElementsAre(std::string(kSelectPath) + "?ads_seq=42&ads_type=btn"));
    // Texts are decoded, so uD55CuAE00 becomes 한글, but addresses are not, so u0041 stays. The
    // missing text is empty and the second entry is ignored.
    EXPECT_THAT(m_promotions, ElementsAre(FieldsAre(42, FieldsAre("한글 go", "https://a/u0041", "", "https://b"))));
}

TEST_F(UrlImageManagerThreaded, ReportsViewsAndClicks)
{
    m_server.serve(kReportPath, {.body = "counted"});
    m_manager.SendBrassikVisible();
    awaitLog("counted");
    // Serving the path again replaces its page, so the click is answered with 503.
    m_server.serve(kReportPath, {.status = 503});
    m_promotionNumber = 9;
    m_manager.SendBrassikClick();
    awaitLog("response failed\nerror buffer : the server answered 503");

    // The key contains & and =, which would split the query if they were not escaped as %26 and
    // %3D.
    const std::string start = std::string(kReportPath) + "?app_api_key=k3y%26%3D";
    EXPECT_THAT(m_server.requests(), ElementsAre(start + "&type=1&platform=android&ads_seq=170",
                                                 start + "&type=2&platform=android&ads_seq=9"));
    // The searched part needs no escaping, so this catches the key in its plain and its escaped
    // form.
    EXPECT_THAT(m_log.text(), testing::Not(HasSubstr("k3y")));
}

TEST_F(UrlImageManagerThreaded, AnImageReachesEachOfItsWaitersOnce)
{
    m_server.serve("/face", {.body = Files::read("ui_reversi/data/manager/portrait_1.png").value()});
    m_server.serve("/junk", {.body = "not a picture"});
    await(EType::Mailbox, "face", "first");
    await(EType::Mailbox, "junk", "undecodable");
    // Withdraws the Ladder waiters while the waiters for this same image are being told. The list
    // changes during the walk: "withdrawn" must be skipped and "last" still be reached.
    m_manager.AddLoadCallback(
        std::make_unique<Waiter>(EType::Mailbox, "face", [this] { m_manager.ClearCallbackByType(EType::Ladder); }));
    await(EType::Ladder, "face", "withdrawn");
    await(EType::FriendRanking, "face", "last");

    m_manager.LoadUrlImage(m_server.url("/face"), "face");
    awaitLog("face Completed");
    // The waiters were used up by the first load, so this one must not add a second "first" or
    // "last".
    m_manager.LoadUrlImage(m_server.url("/face"), "face");
    awaitLog("response code :200\nface Completed");
    // Completion is logged even for bytes that give no texture, but the waiter for junk hears
    // nothing.
    m_manager.LoadUrlImage(m_server.url("/junk"), "junk");
    awaitLog("junk Completed");

    EXPECT_THAT(m_heard, ElementsAre("first", "last"));
    EXPECT_NE(TextureCache::get("face"), nullptr);
}

TEST_F(UrlImageManagerThreaded, LoadUrlSaysHowItEnded)
{
    m_server.serve("/", {});
    // An empty address reports neither success nor failure, so m_heard holds two entries after
    // three calls.
    m_manager.LoadUrl("", "empty");
    m_manager.LoadUrl(m_server.url("/"), "found");
    awaitLog("onUrlHttpRequestComplete succ");
    m_manager.LoadUrl(m_server.url("/missing"), "missing");
    awaitLog("onUrlHttpRequestComplete fail");

    EXPECT_THAT(m_heard, ElementsAre("success", "failure"));
}

TEST(Promotion, AnAnswerOfTheWrongShapeIsLoggedAndDropped)
{
    // They fail at different depths: no JSON, no array, no entry, an entry that is no object, and
    // a value that is no string. In the last one a good btn1_text does not save the answer from a
    // null btn2_url, although a field that is absent is accepted.
    for (const char* answer : {"", "<html>", "[]", "[1]", "[[]]", "[{]", R"({"a": []})", R"([{"btn1_text": 7}])",
                               R"([{"btn1_text": "ok", "btn2_url": null}])"}) {
        // A new capture for each answer, so that an earlier error cannot satisfy the check.
        const LogCapture log;
        EXPECT_FALSE(parsePromotion(answer)) << answer;
        EXPECT_THAT(log.text(), HasSubstr("Err..")) << answer;
    }
}

TEST(Promotion, EscapesBecomeCharacters)
{
    // An escape is a u with four hex digits. The halves ud83e and udd8a join into one character,
    // but apart each becomes U+FFFD. In uu0041 the first u is kept, since "u004" does not follow
    // it as digits, and u004 is one digit short.
    const std::pair<const char*, const char*> cases[] = {{"u0041u00e9u3042", "Aéあ"},
                                                         {"ud83eudd8a!", "🦊!"},
                                                         {"ud83eu0041udd8a", "\uFFFDA\uFFFD"},
                                                         {"sure u-123 uu0041 u004", "sure u-123 uA u004"}};
    for (const auto& [escaped, plain] : cases)
        EXPECT_EQ(unicodeDecode(escaped), plain);
}

} // namespace
