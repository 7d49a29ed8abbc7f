/*
 * Reads the deployment settings once, on the first call of shared, and turns the cipher's textual
 * constants into 16-bit numbers.
 */
#include "framework/Deployment.h"

#include "engine/core/Json.h"
#include "engine/core/Problems.h"

#include <cstdlib>

namespace {

constexpr const char* kFile = "deployment.json";

/// JSON has no hexadecimal numbers, so the constants are texts such as "0x6B1D".
uint16_t cipherConstant(Json cipher, const char* name)
{
    const std::string text = cipher[name].asString();
    char* end = nullptr;
    // Base 0 lets the prefix choose the notation: "0x6B1D" and "27421" are the same number, while
    // a leading 0 means octal.
    const unsigned long value = std::strtoul(text.c_str(), &end, 0);
    // Empty text needs its own test, because there the end pointer also stands on the final zero.
    // After a report the low 16 bits are still returned.
    if (text.empty() || *end != '\0' || value > UINT16_MAX)
        Problems::report("%s: the cipher's %s is not a 16-bit number", kFile, name);
    return static_cast<uint16_t>(value);
}

Deployment load()
{
    const std::optional<JsonDocument> document = JsonDocument::load(kFile);
    if (!document)
        return {};

    const Json root = document->root();
    const Json cipher = root["cipher"];
    return {.loginHost = root["loginHost"].asString(),
            .storeAddress = root["storeAddress"].asString(),
            .promotionHost = root["promotion"]["host"].asString(),
            .promotionKey = root["promotion"]["key"].asString(),
            .cipher = {cipherConstant(cipher, "seed"), cipherConstant(cipher, "multiplier"),
                       cipherConstant(cipher, "addend")}};
}

} // namespace

const Deployment& Deployment::shared()
{
    // The language runs this initialisation once, even if several threads arrive together.
    static const Deployment deployment = load();
    return deployment;
}
