#pragma once

#include "engine/net/Http.h"
#include "engine/render/Atlas.h"

#include <map>
#include <optional>

/// Fetches a page, and then the style sheets and pictures that laying it out asks for.
class PageLoader {
public:
    struct File {
        /// Where the redirects ended.
        std::string address;
        std::string content;
    };

    /// `changed` is called when the page has come or failed, and again whenever all that was asked for has.
    explicit PageLoader(std::function<void()> changed) : m_changed(std::move(changed)) {}

    /// Forgets the previous page.
    void load(const std::string& address);
    bool isBusy() const;

    // Each is null while it is on its way, and when it cannot be had.
    const File* page() const;
    const File* styleSheet(const std::string& address);
    const Texture* picture(const std::string& address);

private:
    struct Resource {
        HttpRequest request;
        std::optional<File> file;
    };

    const File* fetch(const std::string& address, size_t mostBytes);

    std::function<void()> m_changed;
    std::string m_address;
    std::map<std::string, Resource> m_resources;
    /// Every picture shown so far. The texture cache keeps them, so their pixels count across pages.
    std::map<std::string, const Texture*> m_pictures;
    int64_t m_pixels = 0;
};
