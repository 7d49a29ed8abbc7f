/*
 * Checks how text is broken, shrunk and drawn, and how fields take typed text. Expected widths
 * come from TextBlock::measure and not from fixed numbers, so they follow the font in use. Text
 * that does not fit and glyphs that are missing are collected by Problems, and some tests require
 * that list to be empty just before provoking an entry. Keyboard input goes to the focused field
 * only, so a field is tapped before anything is typed into it.
 */
#include "engine/core/Problems.h"
#include "engine/host/Keyboard.h"
#include "engine/scene/Sprite.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kDigitsFont = "ui_reversi/data/font/rank.fnt";

struct TextBlockTest : testing::Test {
    LogCapture log;
    Stage stage;
};

struct TextFieldTest : testing::Test {
    TextFieldTest()
    {
        field->setEditListener([this](TextField& sender, TextField::Event event) {
            // Other events, such as those of focus, are left out, so edits holds the text after
            // each change by the user.
            if (event == TextField::Event::Inserted || event == TextField::Event::Deleted)
                edits.push_back(sender.text());
        });
    }

    std::vector<std::string> edits;
    Stage stage;
    // Comes after edits and stage, so it is destroyed before the list its listener writes to.
    Handle<TextField> field = Stage::addBox<TextField>({0, 0, 400, 80});
};

} // namespace

TEST_F(TextBlockTest, LinesBreakAtSpacesAndAnywhereInJapaneseButNotBeforeAFullStop)
{
    const struct {
        const char* text;
        /// The area is just wider than this.
        const char* room;
        const char* lastLine;
    } cases[] = {
        {"one two three", "one two thr", "three"}, {"안녕 하세요", "안녕 하세", "하세요"},
        {"あいうえお", "あいう", "えお"},          {"あいう。え", "あいう", "う。え"},
        {"あい「う」", "あい「", "「う」"},        {"a\nb", "a b c", "b"},
    };
    for (const auto& [text, room, lastLine] : cases) {
        TextBlock block;
        block.layOut(text, {.fontSize = 20, .align = HAlign::Left}, Size{TextBlock::measure(room, 20) + 1, 200});
        EXPECT_EQ(block.lineCount(), 2u) << text;
        // The text is aligned left, so the end of the block lies as far right as its last line is
        // wide.
        EXPECT_NEAR(block.end().x, TextBlock::measure(lastLine, 20), 0.01) << text;
    }
}

TEST_F(TextBlockTest, ALabelShrinksToSixtyPercentAndBeyondThatIsAProblem)
{
    const float width = TextBlock::measure("Shrinking", 40);
    const auto label = Stage::add(Label::create("Shrinking", 40)).size({width * 0.8f, 44});
    Stage::frame();
    // 0.8 of the width calls for about 0.8 of the size, 32, less a little for whole steps and
    // margins.
    EXPECT_NEAR(label->block().fontSize(), 31, 1);

    // Just above the limit: 0.605 of 40 is 24.2, and the smallest size allowed is 60 percent, 24.
    label.size({width * 0.605f, 44});
    Stage::frame();
    EXPECT_FLOAT_EQ(label->block().fontSize(), 24);
    EXPECT_TRUE(label->block().fits());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());

    // Would need a size of 22, so the text stays at 24 and is reported, even though the label is
    // hidden.
    label.visible(false).size({width * 0.55f, 44});
    Stage::frame();
    EXPECT_THAT(Problems::all(), ElementsAre(HasSubstr("does not fit")));
    EXPECT_FLOAT_EQ(label->block().fontSize(), 24);
}

TEST_F(TextBlockTest, ThreeScriptsAndBadBytesAllLeaveInkAndOnlyAMissingGlyphIsAProblem)
{
    const auto label = Stage::add(Label::create("A한あ勝\xFF")).position({360, 600});
    // The stray byte is not valid UTF-8, yet it gets a quad of its own like the four characters
    // before it.
    EXPECT_EQ(stage.record().quadCount(), 5u);
    EXPECT_THAT(Problems::all(), testing::IsEmpty());

    // No frame is drawn between this and the check: setting the text is enough to report the
    // glyph.
    label.text("\U0001F9FF");
    EXPECT_THAT(Problems::all(), ElementsAre(HasSubstr("U+1F9FF")));
}

TEST_F(TextBlockTest, GlyphsAreDrawnPixelForPixelAtAnyWindowSize)
{
    Stage::add(Label::create("H", 40)).position({100.3f, 600.7f});
    // The odd window size and the fractional position would put the glyph between pixels if it
    // were not rounded.
    for (const Size window : {Size{720, 1200}, {1000, 777}, {1440, 2400}}) {
        const Canvas& canvas = stage.record(window);
        const Canvas::Vertex &left = canvas.vertices()[0], &right = canvas.vertices()[1];
        EXPECT_NEAR(left.pixel.x, std::round(left.pixel.x), 0.01);
        // The width on screen equals the width in the atlas, taken from the texture coordinates,
        // so the glyph is not resampled.
        EXPECT_NEAR(right.pixel.x - left.pixel.x, (right.uv.x - left.uv.x) * canvas.batches()[0].page->width, 0.01);
    }
}

TEST_F(TextBlockTest, TextStaysRightInTheFrameThatFillsTheGlyphStrip)
{
    Stage::add(Label::create("Steady", 40)).position({360, 1100});
    const auto large = Stage::add(Label::create("WM한글")).position({360, 300});
    const auto upperPart = [this] {
        std::vector<Color> pixels = stage.render().pixels;
        // Keeps the top quarter of the rows, which holds the steady label and not the large one.
        pixels.resize(pixels.size() / 4);
        return pixels;
    };
    const std::vector<Color> expected = upperPart();

    const int generation = Font::generation();
    // Each new size needs new glyphs, until the strip is full and the generation changes. The
    // bound of 200 ends the loop if that never happens.
    for (float size = 300; Font::generation() == generation && size > 200; --size) {
        large.fontSize(size);
        // Also checks the very frame in which the generation changes. Comparing inside ASSERT_TRUE
        // avoids printing a quarter of a frame on failure.
        ASSERT_TRUE(upperPart() == expected);
    }
    EXPECT_NE(Font::generation(), generation);
}

TEST_F(TextBlockTest, ABitmapLabelKeepsItsSpritesItsAreaAndItsOwnChildrenOnTop)
{
    const auto label = Stage::add(BitmapLabel::create("1", kDigitsFont)).size({200, 80});
    const auto medal = Stage::add(Node::create(), label);
    const Sprite* first = label->letter(0);

    label.text("888");
    EXPECT_EQ(label->letter(0), first);
    EXPECT_EQ(label.size(), (Size{200, 80}));
    // Three equal letters are centred in the area, so the middle one sits at half of 200.
    EXPECT_NEAR(label->letter(1)->position().x, 100, 2);
    // The sprites for the added letters must go in before the medal, or they would cover it.
    EXPECT_EQ(label->children().back().get(), medal);

    label.text("8").position({360, 600});
    EXPECT_EQ(label->letter(1), nullptr);
    // The surplus letters are gone, and the medal is a bare node that draws nothing.
    EXPECT_EQ(stage.record().quadCount(), 1u);
}

TEST_F(TextFieldTest, ReportsAfterEachEditAndStaysSilentWhenSet)
{
    field.text("a");
    Keyboard::type("unheard");
    Stage::tap(field);
    field->setComposition("ㅎ");
    // The first character replaces the composition instead of following it. The tab and the
    // invalid byte are dropped without a report.
    Keyboard::type("한\t\xFF글");
    // Removes a whole character, not just the last of its three bytes.
    Keyboard::press(Key::Backspace);
    // Ends the editing, so what is typed next reaches no field.
    Keyboard::press(Key::Enter);
    Keyboard::type("unheard");
    EXPECT_THAT(edits, ElementsAre("a한", "a한글", "a한"));
}

TEST_F(TextFieldTest, OnlyOneFieldThatIsShowingHasTheKeyboardAndTheCaret)
{
    const auto other = Stage::addBox<TextField>({0, 100, 400, 80});
    Stage::tap(field);
    Stage::tap(other);
    EXPECT_EQ(TextField::focused(), other);
    // Both fields are empty, so the one quad is the caret of the focused field.
    EXPECT_EQ(stage.record().quadCount(), 1u);

    other.visible(false);
    EXPECT_EQ(TextField::focused(), nullptr);
    // Focus lost by hiding does not return when the field is shown again, nor when it is removed
    // and added back.
    other.visible(true).remove();
    Stage::add(other.get());
    EXPECT_EQ(TextField::focused(), nullptr);
}
