#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A look at one value of a `JsonDocument`, which must outlive it. Any question may be put to any value: what is
/// absent or of another type gives the fallback, so no input can trip an assertion inside the parser.
class Json {
public:
    Json() = default;
    explicit Json(const rapidjson::Value* value) : m_value(value) {}

    bool exists() const { return m_value != nullptr; }
    bool isArray() const;
    bool isObject() const;
    bool isInt() const;
    bool isNumber() const;
    bool isString() const;

    Json operator[](std::string_view key) const;
    Json at(size_t index) const;
    std::vector<Json> elements() const;
    std::vector<std::pair<std::string, Json>> members() const;

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

private:
    const rapidjson::Value* m_value = nullptr;
};

class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);
    JsonDocument(JsonDocument&&) noexcept;
    ~JsonDocument();

    /// A file of the package. One that is missing or malformed is recorded as a problem.
    static std::optional<JsonDocument> load(std::string_view name);

    /// Why the text is not JSON; null when it is.
    const char* error() const;
    /// Absent when the text is not JSON.
    Json root() const;

private:
    std::unique_ptr<rapidjson::Document> m_document;
};
