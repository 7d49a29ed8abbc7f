/*
 * Keeps one entry for each address the current page has needed, and tells its owner when nothing
 * is pending any more. A call to load starts the page; styleSheet and picture then ask for further
 * files through fetch, returning null until the content is there, so the owner lays out again
 * after each notice. Pictures also pass a pixel budget, judged from their headers before they are
 * decoded.
 */
#include "engine/web/PageLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/web/WebAddress.h"

namespace {

// The page itself takes one of these places.
constexpr size_t kMostResources = 32;
constexpr size_t kMostTextBytes = 256 << 10;
constexpr size_t kMostPictureBytes = 2 << 20;
constexpr int64_t kMostPixels = 16 << 20;

// Reads up to `bytes` bytes, high byte first: 0x01 0x2C gives 300. Bytes past the end of the file
// are left out rather than read. The result is capped just above kMostPixels, so that a product of
// two such values cannot overflow 64 bits yet still exceeds the budget.
int64_t bigEndian(std::string_view file, size_t at, size_t bytes)
{
    int64_t value = 0;
    for (const char byte : file.substr(std::min(at, file.size()), bytes))
        value = value << 8 | static_cast<uint8_t>(byte);
    return std::min(value, kMostPixels + 1);
}

int64_t pixelsOfJpeg(std::string_view file)
{
    constexpr int64_t kBaselineFrame = 0xFFC0;
    constexpr int64_t kProgressiveFrame = 0xFFC2;
    // Starts behind the two-byte start marker and hops from segment to segment. The length field
    // counts itself but not the marker, so a segment at 2 with length 16 leads to 20. Even a zero
    // length advances by 2, so the loop ends.
    for (size_t at = 2; at < file.size(); at += 2 + static_cast<size_t>(bigEndian(file, at + 2, 2)))
        if (const int64_t marker = bigEndian(file, at, 2); marker >= kBaselineFrame && marker <= kProgressiveFrame)
            return bigEndian(file, at + 5, 2) * bigEndian(file, at + 7, 2);
    return 0;
}

/// From the header, since a small file can unpack to gigabytes. Zero for anything but PNG and JPEG.
int64_t declaredPixels(std::string_view file)
{
    // The length is given explicitly because the text contains zero bytes, which would otherwise
    // end it.
    constexpr std::string_view kPngStart = {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
    if (file.starts_with(kPngStart))
        return bigEndian(file, kPngStart.size(), 4) * bigEndian(file, kPngStart.size() + 4, 4);
    return file.starts_with("\xFF\xD8") ? pixelsOfJpeg(file) : 0;
}

} // namespace

void PageLoader::load(const std::string& address)
{
    // Only the files are dropped. m_pictures and m_pixels stay, since the textures do.
    m_resources.clear();
    m_address = address;
    fetch(address, kMostTextBytes);
    // A package file is read at once and a refused address starts no request, so no response would
    // ever report them.
    if (!isBusy())
        m_changed();
}

bool PageLoader::isBusy() const
{
    return std::ranges::any_of(m_resources, [](const auto& entry) { return entry.second.request.pending(); });
}

const PageLoader::File* PageLoader::page() const
{
    const auto entry = m_resources.find(m_address);
    return entry != m_resources.end() && entry->second.file ? &*entry->second.file : nullptr;
}

const PageLoader::File* PageLoader::styleSheet(const std::string& address)
{
    const File* file = fetch(address, kMostTextBytes);
    // The byte limit given to fetch binds only web requests. A package file, or one first fetched
    // as a picture, can be larger.
    return file && file->content.size() <= kMostTextBytes ? file : nullptr;
}

const Texture* PageLoader::picture(const std::string& address)
{
    // A known picture is answered here and takes no place among the page's resources.
    if (const auto known = m_pictures.find(address); known != m_pictures.end())
        return known->second;

    const File* file = fetch(address, kMostPictureBytes);
    const int64_t pixels = file ? declaredPixels(file->content) : 0;
    // Zero stands for a file not yet here as well as for an unknown format. After a picture of
    // 4000 by 3000, 4,777,216 pixels are left, and a larger one is refused.
    if (pixels == 0 || m_pixels + pixels > kMostPixels)
        return nullptr;
    m_pixels += pixels;
    return m_pictures[address] = TextureCache::addEncoded(address, file->content);
}

const PageLoader::File* PageLoader::fetch(const std::string& address, size_t mostBytes)
{
    // When the table is full, addresses already in it are still answered.
    if (m_resources.size() >= kMostResources && !m_resources.contains(address))
        return nullptr;

    // The entry is made even if nothing can be loaded for it, so a failed address is not tried
    // again until load clears the table. Map entries do not move when others are added, which
    // keeps the reference captured by `receive` valid.
    const auto [entry, added] = m_resources.try_emplace(address);
    Resource& resource = entry->second;
    const auto receive = [this, &resource](const HttpResponse& response) {
        if (response.succeeded())
            resource.file = {response.url, response.body};
        else
            logLine("web view: %s", response.error.c_str());
        if (!isBusy())
            m_changed();
    };

    if (added && Http::isWebAddress(address))
        resource.request = HttpRequest(address, receive, {.bytes = mostBytes});
    else if (const std::optional<std::string> name = WebAddress::packageFile(address); added && name)
        if (std::optional<std::string> content = Files::read(*name))
            resource.file = {address, std::move(*content)};
    return resource.file ? &*resource.file : nullptr;
}
