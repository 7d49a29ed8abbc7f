/*
 * Wraps RapidJSON so that reading tolerates absent or mistyped values. A `Json` points to a value
 * inside a `JsonDocument`, or is null; a lookup that finds nothing gives a null one, so lookups
 * can be chained and end in the fallback of an `as` method. The document owns the values and must
 * outlive the `Json` objects taken from it.
 */
#include "engine/core/Json.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/core/RapidJson.h"

bool Json::isArray() const
{
    return m_value && m_value->IsArray();
}

bool Json::isObject() const
{
    return m_value && m_value->IsObject();
}

bool Json::isInt() const
{
    return m_value && m_value->IsInt();
}

bool Json::isNumber() const
{
    return m_value && m_value->IsNumber();
}

bool Json::isString() const
{
    return m_value && m_value->IsString();
}

Json Json::operator[](std::string_view key) const
{
    if (!isObject())
        return {};
    // `StringRef` borrows the key with its length, so nothing is copied and no terminating zero is
    // needed.
    const auto member = m_value->FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    return Json(member != m_value->MemberEnd() ? &member->value : nullptr);
}

Json Json::at(size_t index) const
{
    // An index past the end gives a null `Json`, as does a value that is not an array.
    return Json(isArray() && index < m_value->Size() ? m_value->Begin() + index : nullptr);
}

std::vector<Json> Json::elements() const
{
    std::vector<Json> elements;
    if (isArray())
        for (const rapidjson::Value& element : m_value->GetArray())
            elements.emplace_back(&element);
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::members() const
{
    std::vector<std::pair<std::string, Json>> members;
    // Members keep the order of the text, and a repeated key appears each time.
    if (isObject())
        for (const auto& member : m_value->GetObject())
            members.emplace_back(Json(&member.name).asString(), Json(&member.value));
    return members;
}

bool Json::asBool(bool fallback) const
{
    return m_value && m_value->IsBool() ? m_value->GetBool() : fallback;
}

int Json::asInt(int fallback) const
{
    // 3.0 is stored as a double and 3000000000 does not fit, so both give the fallback.
    return isInt() ? m_value->GetInt() : fallback;
}

int64_t Json::asInt64(int64_t fallback) const
{
    return m_value && m_value->IsInt64() ? m_value->GetInt64() : fallback;
}

float Json::asFloat(float fallback) const
{
    // Takes whole numbers too; large ones may lose precision as a float.
    return isNumber() ? static_cast<float>(m_value->GetDouble()) : fallback;
}

std::string Json::asString(std::string_view fallback) const
{
    // Passing the length keeps zero bytes inside the string.
    return isString() ? std::string(m_value->GetString(), m_value->GetStringLength()) : std::string(fallback);
}

// The copy supplies the terminating zero that `Parse` looks for, so text after an embedded zero
// byte is not read.
JsonDocument::JsonDocument(std::string_view text) : m_document(std::make_unique<rapidjson::Document>())
{
    // Iterative, so that deep nesting from a server cannot overflow the stack.
    m_document->Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
}

// The parsed document is held through a pointer, so `Json` objects taken from it stay valid after
// a move.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::optional<JsonDocument> JsonDocument::load(std::string_view name)
{
    const std::optional<std::string> text = Files::read(name);
    // `Files::read` has already reported the failure.
    if (!text)
        return std::nullopt;

    JsonDocument document(*text);
    if (document.error()) {
        Problems::report("%s: %s", std::string(name).c_str(), document.error());
        return std::nullopt;
    }
    return document;
}

const char* JsonDocument::error() const
{
    return m_document->HasParseError() ? rapidjson::GetParseError_En(m_document->GetParseError()) : nullptr;
}

Json JsonDocument::root() const
{
    // After a parse error the root is null, so each lookup below it ends in its fallback.
    return Json(error() ? nullptr : m_document.get());
}
