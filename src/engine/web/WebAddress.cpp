/*
 * Decides which addresses a link, style sheet or picture may lead to. A full web address is taken
 * as it is; otherwise the base decides whether the reference is joined to a package folder or
 * resolved by libcurl. Either result is checked again before it is returned.
 */
#include "engine/web/WebAddress.h"

#include "engine/net/Http.h"

#include <curl/curl.h>

#include <memory>

namespace {

constexpr std::string_view kScheme = "package:";
constexpr std::string_view kFolder = "package:pages/";
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._/";

std::string resolveOnWeb(const std::string& base, const std::string& reference)
{
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    char* whole = nullptr;
    // Setting a second URL on a handle that already holds one resolves it against the first, which
    // is why the base goes in before the reference.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &whole, 0) != CURLUE_OK)
        return {};
    // The string is copied out before the temporary owner frees curl's buffer at the end of the
    // statement.
    return std::unique_ptr<char, void (*)(void*)>(whole, curl_free).get();
}

} // namespace

std::optional<std::string> WebAddress::packageFile(const std::string& address)
{
    if (!address.starts_with(kFolder))
        return std::nullopt;
    // Cuts off query and fragment but keeps the folder: "package:pages/a.html?x#y" gives
    // "pages/a.html".
    const std::string name = address.substr(0, address.find_first_of("?#")).substr(kScheme.size());
    if (name.find_first_not_of(kNameCharacters) != name.npos || name.find("..") != name.npos)
        return std::nullopt;
    return name;
}

std::optional<std::string> WebAddress::resolve(const std::string& base, const std::string& reference)
{
    if (reference.empty() || reference.starts_with('#'))
        return std::nullopt;
    if (Http::isWebAddress(reference))
        return reference;

    if (const std::optional<std::string> file = packageFile(base)) {
        const std::string folder = std::string(kScheme) + file->substr(0, file->rfind('/') + 1);
        const std::string address = reference.starts_with(kScheme) ? reference : folder + reference;
        // The joined address goes through packageFile once more, which turns down a reference
        // containing "..". From "package:pages/help/a.html", "b.css" leads to
        // "package:pages/help/b.css".
        return packageFile(address) && !reference.starts_with('/') ? std::optional(address) : std::nullopt;
    }
    const std::string address = resolveOnWeb(base, reference);
    // A reference may name another scheme, so the outcome is tested and not just the base.
    return Http::isWebAddress(address) ? std::optional(address) : std::nullopt;
}
