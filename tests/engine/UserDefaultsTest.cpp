/*
 * Writes settings to a temporary data folder, loads them again and inspects the files left behind.
 * Calling load on the shared object takes the place of a restart, because it reads back what flush
 * has written.
 */
#include "engine/core/UserDefaults.h"

#include "engine/core/Files.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(UserDefaults, SurviveARestartAndStayPrivate)
{
    const TemporaryData data;
    UserDefaults& defaults = UserDefaults::shared();
    // Quotes and a line break have to be escaped in the file and restored on loading.
    defaults.setString("key", "a \"quoted\"\nkey");
    defaults.setFloat("volume", 0.3f);
    defaults.setBool("music", false);
    ASSERT_TRUE(defaults.flush());

    defaults.load();
    EXPECT_EQ(defaults.getString("key"), "a \"quoted\"\nkey");
    // The fallback of 1 differs from the stored value, and the exact comparison requires that the
    // float loses nothing on its way through the text.
    EXPECT_EQ(defaults.getFloat("volume", 1), 0.3f);
    EXPECT_FALSE(defaults.getBool("music", true));
    EXPECT_EQ(defaults.getInt("absent", 7), 7);
    EXPECT_EQ(fs::status(data.path() + "/settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(UserDefaults, AnUnreadableStoreIsSetAsideAndNeverOverwritten)
{
    const TemporaryData data;
    const LogCapture log;
    // The first text breaks off in the middle, while the second is valid JSON but an array instead
    // of an object.
    for (const char* broken : {R"({"key": "first)", "[]"}) {
        data.write("settings.json", broken);
        UserDefaults::shared().load();
        UserDefaults::shared().setInt("lang", 8);
        EXPECT_TRUE(UserDefaults::shared().flush());
    }
    // Each bad file keeps its content under its own number, so the second does not replace the
    // first.
    EXPECT_EQ(Files::readPath(data.path() + "/settings.json.unreadable-1"), R"({"key": "first)");
    EXPECT_EQ(Files::readPath(data.path() + "/settings.json.unreadable-2"), "[]");
    EXPECT_THAT(log.text(), testing::HasSubstr("settings.json cannot be read"));
}
