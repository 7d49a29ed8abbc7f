/*
 * Feeds JSON layouts to LayoutReader and checks the widget tree that comes out together with the
 * entries left in Problems. The fixture's load writes the text into a temporary package and reads
 * it back from there. Complete layouts, files that give no panel at all and layouts with bad parts
 * are covered in turn.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/core/Problems.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct LayoutReaderTest : testing::Test {
    LayoutReaderTest() { package.borrow("fonts"); }

    Handle<Panel> load(const std::string& json)
    {
        // Problems is shared by the whole program, so clearing it here lets a test that loads in a
        // loop count the entries of its latest load alone.
        Problems::clear();
        package.write("layout.json", json);
        // The function turns a numeric text into a string, so the label's 42 in the JSON becomes
        // "text 42".
        return LayoutReader([](int number) { return "text " + std::to_string(number); }).load("layout.json");
    }

    LogCapture log;
    TemporaryPackage package;
    Stage stage;
};

} // namespace

TEST_F(LayoutReaderTest, BuildsEachKindAndClonesAreIndependentCopies)
{
    Bitmap(30, 20, kWhite).savePng(package.path() + "/picture.png");
    const Handle<Widget> original = load(R"({"children": [
        {"type": "image", "name": "image", "image": "picture.png", "at": [5, 6], "tag": 9},
        {"type": "label", "name": "label", "text": 42, "size": [200, 40], "color": "#102030"},
        {"type": "bar", "name": "bar", "percent": 250}, {"type": "checkbox", "name": "check"},
        {"type": "field", "name": "field"}, {"type": "button", "name": "button", "visible": false},
        {"type": "scroll", "name": "scroll", "size": [50, 50], "inner": [50, 80], "children": [{"name": "inner"}]},
        {"type": "list", "name": "list", "children": [{"name": "row"}]}]})");
    const Handle<Widget> copy = original->clone();
    // The original changes only after cloning, so a copy that shared its label would show
    // "changed" below.
    find<Label>(original, "label").text("changed");

    // The image is centred on its "at" point: 5 - 30 / 2 = -10 and 6 - 20 / 2 = -4.
    EXPECT_EQ(findByTag<ImageView>(copy, 9)->worldBox(), (Rect{-10, -4, 30, 20}));
    EXPECT_EQ(find<Label>(copy, "label").text(), "text 42");
    EXPECT_EQ(find<Label>(copy, "label")->color(), (Color{0x10, 0x20, 0x30}));
    EXPECT_EQ(find<LoadingBar>(copy, "bar")->percent(), 100);
    EXPECT_TRUE(find<CheckBox>(copy, "check") && find<TextField>(copy, "field"));
    EXPECT_FALSE(find<Button>(copy, "button").isVisible());
    // The inner height of 80 less the visible 50 leaves 30 to scroll.
    EXPECT_EQ(find<ScrollView>(copy, "scroll")->maxOffset(), 30);
    EXPECT_TRUE(find(copy, "scroll/inner") && find(copy, "list/row"));
    // Children from the layout can be found by name but do not count as items of the list.
    EXPECT_EQ(find<ListView>(copy, "list")->itemCount(), 0u);
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(LayoutReaderTest, AFileThatYieldsNoPanelIsOneProblemWithItsName)
{
    // In order: nothing, JSON cut short, an array, a number, and a well-formed widget that is a
    // button where a panel is required.
    for (const char* json : {"", "{\"children\": [", "[1]", "7", R"({"type": "button"})"}) {
        EXPECT_FALSE(load(json)) << json;
        EXPECT_THAT(Problems::all(), ElementsAre(HasSubstr("layout.json"))) << json;
    }
}

TEST_F(LayoutReaderTest, BadPartsAreSkippedAndTheRestIsShown)
{
    package.write("broken.png", "no picture");
    const Handle<Panel> root = load(R"({"at": "here", "size": {}, "animations": {"a": 5}, "children": [
        null, 3, {"type": "gizmo"}, {"type": "image", "image": "broken.png", "slice": [], "tile": true},
        {"type": "digits", "font": "absent.fnt", "text": "1"},
        {"type": "label", "text": "x", "fontSize": 0, "outline": 3, "size": [0, 0], "color": "#1"},
        {"name": "sound", "fill": "#FFFFFF", "size": 10, "children": "none"}]})");
    Stage::add(root.get())->playAnimation("a");
    Stage::frame();

    EXPECT_TRUE(findIfPresent(root, "sound"));
    EXPECT_GE(stage.record().quadCount(), 1u);
    // Only the unknown type and the two unusable files are recorded, in layout order. The null and
    // 3 among the children and the wrongly typed values pass without an entry.
    EXPECT_THAT(Problems::all(), ElementsAre(HasSubstr("gizmo"), HasSubstr("broken.png"), HasSubstr("absent.fnt")));
}
