/*
 * Turns a canvas's batches into arrays that SDL can take as they are, so that a replay spends its
 * time in SDL. The conversion happens in the constructor and draw walks the result. The calls
 * point into the canvas's own vertices, so a replay must not be drawn once that canvas has
 * changed.
 */
#include "bench/SdlReplay.h"

#include "engine/render/Display.h"

namespace {

// Two triangles that share the diagonal from 0 to 2. Quad 3 becomes 12, 13, 14, 12, 14, 15.
constexpr int kCornersOfTriangles[] = {0, 1, 2, 0, 2, 3};

SDL_Renderer* renderer()
{
    return SDL_GetRenderer(SDL_GL_GetCurrentWindow());
}

SDL_Rect wholePixels(const Rect& area)
{
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Edges are rounded, not sizes, so areas that touch still do: from 0.4 to 1.6 becomes 0 to 2,
    // though the width of 1.2 alone would give 1.
    return {whole(area.x), whole(area.y), whole(area.maxX()) - whole(area.x), whole(area.maxY()) - whole(area.y)};
}

} // namespace

SdlReplay::SdlReplay(const Display& display, const Canvas& canvas)
{
    // This needs the canvas's vertices to be laid out exactly as SDL_Vertex is.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(canvas.vertices().data());
    for (const auto& [page, clip, firstQuad, quadCount] : canvas.batches())
        if (const SDL_Rect area = wholePixels(clip); !SDL_RectEmpty(&area))
            m_calls.push_back({display.textureOf(*page), area, vertices + 4 * firstQuad, static_cast<int>(quadCount)});
    // One list serves all calls. Each call's vertex pointer already starts at its first quad, so a
    // call with three quads uses the first 18 indices.
    for (int quad = 0; quad < static_cast<int>(canvas.quadCount()); ++quad)
        for (const int corner : kCornersOfTriangles)
            m_indices.push_back(4 * quad + corner);
}

void SdlReplay::draw() const
{
    SDL_Renderer* target = renderer();
    SDL_RenderClear(target);
    for (const auto& [texture, clip, vertices, quads] : m_calls) {
        SDL_RenderSetClipRect(target, &clip);
        SDL_RenderGeometry(target, texture, vertices, 4 * quads, m_indices.data(), 6 * quads);
    }
}

void waitForPixels()
{
    const SDL_Rect corner = {0, 0, 1, 1};
    uint32_t pixel = 0;
    // Reading a pixel back makes SDL flush its queue and wait for the result.
    SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}
