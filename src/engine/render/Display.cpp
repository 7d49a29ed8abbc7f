/*
 * Opens an SDL window with a renderer and draws recorded canvases with it. `open` builds a
 * `Device` in steps, each needing the one before: video system, window, renderer. For each frame,
 * `draw` first moves waiting atlas pixels into one SDL texture per page, then sends each batch as
 * indexed triangles, and `present` shows the result. Page numbers index the textures, and all
 * quads share one list of indices that grows on demand.
 */
#include "engine/render/Display.h"

#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/render/PictureFrame.h"
#include "engine/render/Sdl.h"

#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
/// The graphics driver keeps memory in its globals, which would count as leaked if the driver were unloaded.
extern "C" int dlclose(void* /*library*/) noexcept
{
    // Reports success while the library stays loaded.
    return 0;
}
#endif

namespace {

/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.94f;
constexpr float kSmallestScale = 0.25f;
/// In pixels: pictures have been loaded, not just a few glyphs.
constexpr size_t kLargeUpload = 250'000;

// Ties SDL's video subsystem to a lifetime. It quits only what it managed to start, and the hints
// are set first because the driver is chosen during the start.
class VideoSystem {
public:
    explicit VideoSystem(Display::Kind kind)
    {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (kind == Display::Kind::Offscreen) {
            // The override priority makes this win even over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!std::getenv("SDL_VIDEODRIVER")) {
            // Left to itself, SDL falls back on a driver that shows nothing.
            const bool onlyWayland = std::getenv("WAYLAND_DISPLAY") && !std::getenv("DISPLAY");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, onlyWayland ? "wayland" : "x11");
        }
        m_running = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

    ~VideoSystem()
    {
        if (m_running)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool isRunning() const { return m_running; }

private:
    bool m_running;
};

int whole(float value)
{
    return static_cast<int>(std::lround(value));
}

Size sizeOf(int width, int height)
{
    // At least 1 each way, so that a minimised window or a failed query cannot lead to a scale of
    // zero, which `windowToDesign` could not invert.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// Must run before the window is created, since SDL reads these attributes at that point.
void requestFormat(const SurfaceFormat& format)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

SDL_Window* createWindow(Display::Kind kind, const std::string& title, Size design)
{
    if (kind == Display::Kind::Offscreen)
        return SDL_CreateWindow(title.c_str(), 0, 0, whole(design.width), whole(design.height), SDL_WINDOW_OPENGL);

    // Stays at the design size if the bounds cannot be had.
    SDL_Rect screen = {0, 0, whole(design.width), whole(design.height)};
    SDL_GetDisplayUsableBounds(0, &screen);
    // A design of 1000 by 500 on a usable area of 2000 by 1200 fits at scale 2; the share makes
    // that 1.88, so the window opens at 1880 by 940.
    const float scale = letterBox(design, sizeOf(screen.w, screen.h)).xAxis.x * kShareOfScreen;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          whole(design.width * scale), whole(design.height * scale),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window)
        SDL_SetWindowMinimumSize(window, whole(design.width * kSmallestScale), whole(design.height * kSmallestScale));
    return window;
}

SDL_Texture* createPageTexture(SDL_Renderer* renderer, const AtlasPage& page)
{
    // The result is source + destination * (1 - source alpha), for colour and alpha alike. The
    // source is not multiplied by its alpha again, as the atlas and the vertices are premultiplied
    // already.
    constexpr SDL_BlendFactor kUncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kUncovered, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                   kUncovered, SDL_BLENDOPERATION_ADD);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
    if (texture && SDL_SetTextureBlendMode(texture, premultiplied) != 0)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND); // The software renderer: edges come out a little dark.
    return texture;
}

void upload(SDL_Texture* texture, PixelPoint at, const Bitmap& bitmap)
{
    const SDL_Rect area = {at.x, at.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * int{sizeof(Color)});
}

} // namespace

// Members are destroyed from the last to the first, so textures go before their renderer, the
// renderer before its window, and the video system at the very end. Keep this order.
struct Display::Device {
    VideoSystem video;
    Size design;
    SdlOwned<SDL_Window> window;
    SdlOwned<SDL_Renderer> renderer;
    /// By page number.
    std::vector<SdlOwned<SDL_Texture>> textures;
    /// Two triangles for each quad.
    std::vector<int> indices;

    Device(Kind kind, Size designSize) : video(kind), design(designSize) {}

    void coverQuads(size_t count)
    {
        // Six indices serve four vertices, so the first missing quad starts at `size / 6 * 4`:
        // with 12 indices present that is vertex 8, which adds 8, 9, 10, 8, 10, 11. The list never
        // shrinks.
        for (int first = static_cast<int>(indices.size() / 6 * 4); indices.size() < 6 * count; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

std::unique_ptr<Display> Display::open(Kind kind, const std::string& title, Size design, const SurfaceFormat& format)
{
    auto device = std::make_unique<Device>(kind, design);
    if (device->video.isRunning()) {
        requestFormat(format);
        device->window.reset(createWindow(kind, title, design));
    }
    // Only a window waits for the screen's refresh; offscreen frames run as fast as they can.
    if (device->window)
        device->renderer.reset(
            SDL_CreateRenderer(device->window.get(), -1, kind == Kind::Window ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Covers a failure of any step above, as each later step is skipped when an earlier one
    // failed.
    if (!device->renderer) {
        logLine("%s cannot open a display: %s", title.c_str(), SDL_GetError());
        return nullptr;
    }
    // Done up front, so that a frame within the canvas's reserve does not grow the list.
    device->coverQuads(Canvas::kReservedQuads);
    return std::unique_ptr<Display>(new Display(std::move(device)));
}

Display::Display(std::unique_ptr<Device> device) : m_device(std::move(device)) {}

Display::~Display() = default;

Size Display::pixels() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_device->renderer.get(), &width, &height);
    return sizeOf(width, height);
}

Affine Display::windowToDesign() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_device->window.get(), &width, &height);
    // Uses the window's size rather than the renderer's output size, because the coordinates to be
    // converted are the window's.
    return letterBox(m_device->design, sizeOf(width, height)).inverse();
}

void Display::uploadWaitingPixels()
{
    size_t uploaded = 0;
    for (const std::unique_ptr<AtlasPage>& page : Atlas::shared().pages()) {
        // Pages are numbered in the order they were added, so a page without a texture is met
        // exactly when its number equals the count.
        if (page->number == m_device->textures.size())
            m_device->textures.emplace_back(createPageTexture(m_device->renderer.get(), *page));
        for (const auto& [at, bitmap] : page->waiting) {
            // A picture that fills its page has no neighbours and no room for a frame. Any other
            // was placed with space for one, and `at` is the corner of the frame, not of the
            // picture.
            if (bitmap.width == page->width && bitmap.height == page->height)
                upload(textureOf(*page), at, bitmap);
            else
                upload(textureOf(*page), at, framed(bitmap));
            uploaded += bitmap.pixels.size();
        }
        page->waiting.clear();
    }
    // The bitmaps were freed with the waiting lists; after a large load that memory is worth
    // giving back.
    if (uploaded > kLargeUpload)
        Heap::releaseFreeMemory();
}

SDL_Texture* Display::textureOf(const AtlasPage& page) const
{
    return m_device->textures[page.number].get();
}

void Display::draw(const Canvas& canvas)
{
    static_assert(sizeof(Canvas::Vertex) == sizeof(SDL_Vertex));
    SDL_Renderer* renderer = m_device->renderer.get();
    uploadWaitingPixels();
    // A canvas may hold more quads than were reserved, and the indices must reach the largest
    // batch.
    m_device->coverQuads(canvas.quadCount());

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const auto& [page, clip, firstQuad, quadCount] : canvas.batches()) {
        // Edges are rounded rather than the width, so clips that share an edge leave no gap. From
        // 10.4 to 20.6 the scissor starts at 10 and is 11 wide.
        const SDL_Rect scissor = {whole(clip.x), whole(clip.y), whole(clip.maxX()) - whole(clip.x),
                                  whole(clip.maxY()) - whole(clip.y)};
        if (SDL_RectEmpty(&scissor))
            continue;
        SDL_RenderSetClipRect(renderer, &scissor);
        // The vertex pointer already starts at the batch's first quad, so every batch uses the
        // indices from 0. The cast relies on `Canvas::Vertex` having the layout of `SDL_Vertex`:
        // position, colour, texture coordinates.
        SDL_RenderGeometry(renderer, textureOf(*page),
                           reinterpret_cast<const SDL_Vertex*>(&canvas.vertices()[4 * firstQuad]),
                           static_cast<int>(4 * quadCount), m_device->indices.data(), static_cast<int>(6 * quadCount));
    }
}

void Display::present()
{
    SDL_RenderPresent(m_device->renderer.get());
}

// Call it before `present`, after which the contents of the back buffer are no longer defined.
Bitmap Display::readPixels() const
{
    Bitmap bitmap(whole(pixels().width), whole(pixels().height));
    SDL_RenderReadPixels(m_device->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * int{sizeof(Color)});
    return bitmap;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// The graphics driver keeps tables for good in its globals. Unloaded, it would leave them to be reported as leaks.
extern "C" int dlclose(void* /*library*/)
{
    // Nothing is unloaded, and the caller is told that it worked.
    return 0;
}
#endif
#endif
