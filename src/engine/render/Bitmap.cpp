/*
 * Decodes picture files into premultiplied RGBA pixels and writes bitmaps out as PNG.
 * `Bitmap::decode` has SDL_image unpack the bytes under a lock, then copies the surface row by row
 * while premultiplying. A failure travels as SDL's error text, which SDL keeps for each thread, so
 * it is read on the thread that set it.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Problems.h"
#include "engine/render/Sdl.h"

#include <SDL_image.h>

#include <mutex>

namespace {

/// The widest and highest picture that every graphics device takes.
constexpr int kLargestSide = 4096;

SdlOwned<SDL_Surface> decodeToRgba(std::string_view file)
{
    static std::mutex decoders; // They start up on first use, without a lock of their own.
    const std::lock_guard lock(decoders);

    SdlOwned<SDL_Surface> decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!decoded)
        return nullptr;
    if (std::max(decoded->w, decoded->h) > kLargestSide) {
        // `decode` reads this back through `SDL_GetError`, just like a failure of the decoder
        // itself.
        SDL_SetError("larger than %d pixels", kLargestSide);
        return nullptr;
    }
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32)
        return decoded;
    return SdlOwned<SDL_Surface>(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

} // namespace

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill)
{
}

std::optional<Bitmap> Bitmap::decode(const std::string& name, std::string_view file)
{
    const SdlOwned<SDL_Surface> surface = decodeToRgba(file);
    if (!surface) {
        Problems::report("%s: %s", name.c_str(), file.empty() ? "the file is empty" : SDL_GetError());
        return std::nullopt;
    }

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the pixels of a row take, so the
        // step is made in bytes.
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + bitmap.width, &bitmap.at(0, y), premultiplied);
    }
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const
{
    // The surface borrows the pixels without a copy and saving only reads them, hence the cast.
    const SdlOwned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(pixels.data()), width, height, 32, width * int{sizeof(Color)}, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}
