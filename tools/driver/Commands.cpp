/*
 * Turns a line of text into a call on the driver and the outcome into one JSON object. runCommand
 * splits off the first word, carryOut looks it up in a table, and the handler parses the rest and
 * writes its own keys straight into the open object. runCommand then adds whether it went well and
 * closes the object. A handler therefore has to close whatever it opens, and should find out
 * whether it fails before it writes.
 */
#include "driver/Commands.h"

#include "engine/audio/Audio.h"
#include "engine/core/Problems.h"
#include "engine/core/RapidJson.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "framework/ui/OxUIPictureBox.h"

#include <charconv>
#include <map>

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
/// Why a command failed; empty when it did not.
using Failure = std::string;

/// Enough for a week's season, and few enough frames for an int.
constexpr double kLargestNumber = 1e6;

// Lives for one command: it refers to the caller's writer and looks into the caller's line.
struct Call {
    Driver& driver;
    /// What follows the command's word.
    std::string_view rest;
    Writer& answer;
};

/// Exactly `Count` numbers with spaces between them.
template <size_t Count>
std::optional<std::array<float, Count>> numbers(std::string_view text)
{
    std::array<float, Count> values;
    for (float& value : values) {
        // from_chars does not skip spaces itself. When nothing but spaces is left, the text
        // becomes empty and the parse below fails.
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The comparison is negated so that it also refuses not a number, which from_chars accepts
        // as "nan". A number has to end at a space or at the end of the text, so "1.5x" is
        // refused.
        if (error != std::errc() || !(std::abs(value) <= kLargestNumber) || (end != text.end() && *end != ' '))
            return std::nullopt;
        text = {end, text.end()};
    }
    // Anything left over is a failure too: "1 2 3" is not two numbers.
    return text.find_first_not_of(' ') == text.npos ? std::optional(values) : std::nullopt;
}

/// "X Y", or the path of the node whose centre is meant.
std::optional<Vec2> pointOf(std::string_view target)
{
    // Numbers are tried first, so "270 480" is a point, and a node with such a name cannot be
    // reached by it here.
    if (const auto point = numbers<2>(target))
        return Vec2{(*point)[0], (*point)[1]};
    const Node* node = target.empty() ? nullptr : Driver::find(target);
    return node ? std::optional(node->worldCenter()) : std::nullopt;
}

Failure noMatch(std::string_view path)
{
    return "nothing visible matches \"" + std::string(path) + '"';
}

/// As the screen shows it, since JSON cannot hold malformed UTF-8.
void writeText(Writer& json, std::string_view text)
{
    std::string wellFormed;
    // takeFirst shortens the text by what it has read, which is what ends the loop.
    while (!text.empty())
        wellFormed += Utf8::encode(Utf8::takeFirst(text));
    json.String(wellFormed.data(), static_cast<rapidjson::SizeType>(wellFormed.size()));
}

void writeTexts(Writer& json, const char* key, const std::vector<std::string>& texts)
{
    json.Key(key);
    json.StartArray();
    for (const std::string& text : texts)
        writeText(json, text);
    json.EndArray();
}

void writeNumber(Writer& json, const char* key, int64_t number)
{
    json.Key(key);
    json.Int64(number);
}

void writeBox(Writer& json, const Rect& box)
{
    json.Key("box");
    json.StartArray();
    // JSON has no infinity and no not-a-number, so those become 0. The rest is rounded to
    // hundredths: 12.3456 is written as 12.35.
    for (const float value : {box.x, box.y, box.width, box.height})
        json.Double(std::isfinite(value) ? std::round(value * 100.0) / 100 : 0);
    json.EndArray();
}

void writeNode(Writer& json, const Node& node)
{
    json.StartObject();
    json.Key("name");
    writeText(json, node.name());
    writeNumber(json, "tag", node.tag());
    writeNumber(json, "opacity", node.opacity());
    json.Key("touchable");
    json.Bool(node.isTouchEnabled());
    writeBox(json, node.worldBox());

    // A node gets a text or a frame, not both; other kinds have neither key.
    if (const auto* label = dynamic_cast<const TextWidget*>(&node)) {
        json.Key("text");
        writeText(json, label->text());
    } else if (const auto* box = dynamic_cast<const OxUIPictureBox*>(&node)) {
        writeNumber(json, "frame", box->GetActiveFrame());
    }

    json.Key("children");
    json.StartArray();
    // A hidden child is left out with all that is under it. The node that the walk starts from is
    // written without that check.
    for (const Node* child : node.children())
        if (child->isVisible())
            writeNode(json, *child);
    json.EndArray();
    json.EndObject();
}

Failure step(const Call& call)
{
    const auto seconds = numbers<1>(call.rest);
    // The parser allows negative numbers, for coordinates, so a negative time has to be refused
    // here.
    if (!seconds || seconds->front() < 0)
        return "usage: step SECONDS";
    call.driver.step(seconds->front());
    return {};
}

Failure tap(const Call& call)
{
    const std::optional<Vec2> point = pointOf(call.rest);
    if (!point)
        return noMatch(call.rest);
    call.driver.tap(*point);
    return {};
}

Failure hold(const Call& call)
{
    // The target may hold spaces itself, so the last one divides it from the time: "10 20 3" holds
    // the point 10, 20 for 3 seconds. The time's text keeps its leading space, which numbers
    // skips.
    const size_t lastSpace = call.rest.rfind(' ');
    const auto seconds = lastSpace != call.rest.npos ? numbers<1>(call.rest.substr(lastSpace)) : std::nullopt;
    if (!seconds)
        return "usage: hold PATH SECONDS";
    const std::optional<Vec2> point = pointOf(call.rest.substr(0, lastSpace));
    if (!point)
        return noMatch(call.rest.substr(0, lastSpace));
    call.driver.hold(*point, seconds->front());
    return {};
}

Failure cell(const Call& call)
{
    const auto place = numbers<2>(call.rest);
    if (!place)
        return "usage: cell ROW COL";
    // The numbers are parsed as floats and cut towards zero, so 2.7 means 2.
    const std::optional<Vec2> point = Driver::cellCenter(static_cast<int>((*place)[0]), static_cast<int>((*place)[1]));
    if (!point)
        return "no board with that cell is showing";
    call.driver.tap(*point);
    return {};
}

Failure drag(const Call& call)
{
    const auto values = numbers<5>(call.rest);
    if (!values)
        return "usage: drag X1 Y1 X2 Y2 SECONDS";
    const auto [fromX, fromY, toX, toY, seconds] = *values;
    call.driver.drag({fromX, fromY}, {toX, toY}, seconds);
    return {};
}

Failure key(const Call& call)
{
    const std::map<std::string_view, Key> keys = {
        {"back", Key::Back}, {"backspace", Key::Backspace}, {"enter", Key::Enter}};
    // The whole rest must be the key's name; even a trailing space makes it unknown.
    if (!keys.contains(call.rest))
        return "usage: key back|backspace|enter";
    call.driver.key(keys.at(call.rest));
    return {};
}

Failure state(const Call& call)
{
    writeNumber(call.answer, "scene", static_cast<int>(call.driver.scene()));
    call.answer.Key("board");
    // The key is there either way, with null when there is no board, so a reader need not test for
    // it.
    if (const std::optional<std::string> board = Driver::board())
        writeText(call.answer, *board);
    else
        call.answer.Null();
    return {};
}

Failure tree(const Call& call)
{
    // Unlike pointOf, this passes an empty path on to Driver::find.
    const Node* root = Driver::find(call.rest);
    if (!root)
        return noMatch(call.rest);
    call.answer.Key("tree");
    writeNode(call.answer, *root);
    return {};
}

Failure stats(const Call& call)
{
    const Driver::Stats stats = call.driver.stats();
    writeNumber(call.answer, "draw_calls", static_cast<int64_t>(stats.drawCalls));
    writeNumber(call.answer, "quads", static_cast<int64_t>(stats.quads));
    writeNumber(call.answer, "nodes", stats.nodes);
    return {};
}

Failure shot(const Call& call)
{
    // The rest is taken whole, so the file's path may hold spaces.
    return call.driver.shot(std::string(call.rest)) ? Failure() : "cannot write \"" + std::string(call.rest) + '"';
}

/// For the commands that cannot fail.
template <class Effect>
auto always(Effect effect)
{
    // Wraps an effect that returns nothing into the signature that the table asks for, with an
    // empty failure as its result.
    return [effect](const Call& call) {
        effect(call);
        return Failure();
    };
}

Failure carryOut(std::string_view word, const Call& call)
{
    // Built at the first command and kept. The keys are views of literals, which last as long as
    // the program.
    static const std::map<std::string_view, std::function<Failure(const Call&)>> commands = {
        {"step", step},
        {"tap", tap},
        {"hold", hold},
        {"cell", cell},
        {"drag", drag},
        {"type", always([](const Call& call) { call.driver.type(call.rest); })},
        {"key", key},
        {"background", always([](const Call& call) { call.driver.enterBackground(); })},
        {"foreground", always([](const Call& call) { call.driver.enterForeground(); })},
        {"state", state},
        {"tree", tree},
        {"sounds", always([](const Call& call) { writeTexts(call.answer, "sounds", Audio::shared().takePlayed()); })},
        {"problems", always([](const Call& call) { writeTexts(call.answer, "problems", Problems::all()); })},
        {"stats", stats},
        {"shot", shot},
    };
    const auto command = commands.find(word);
    return command != commands.end() ? command->second(call) : "unknown command \"" + std::string(word) + '"';
}

} // namespace

std::string runCommand(Driver& driver, std::string_view line)
{
    // Lines that end in CR LF still carry the CR once they are split at the LF.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // Without a space, find gives npos and the whole line is the word.
    const std::string_view word = line.substr(0, line.find(' '));

    rapidjson::StringBuffer text;
    Writer answer(text);
    answer.StartObject();
    // One space is dropped after the word, and further ones stay, which matters for typed text.
    // For a bare "stats" the start would be 6 in a line of 5, where substr throws, so it is held
    // to the line's length and the rest is empty.
    const Failure failure = carryOut(word, {driver, line.substr(std::min(word.size() + 1, line.size())), answer});
    answer.Key("ok");
    answer.Bool(failure.empty());
    if (!failure.empty()) {
        answer.Key("error");
        writeText(answer, failure);
    }
    // Asked after the command, since that may be what ended the game. The key is left out while
    // the game goes on.
    if (driver.hasEnded()) {
        answer.Key("ended");
        answer.Bool(true);
    }
    answer.EndObject();
    return text.GetString();
}
