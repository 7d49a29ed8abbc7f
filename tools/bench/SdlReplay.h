#pragma once

#include "engine/render/Canvas.h"

#include <SDL.h>

class Display;

/// A frame that the display has drawn, made ready for SDL: drawing it is SDL's calls and nothing else.
class SdlReplay {
public:
    /// The canvas must stay as it is.
    SdlReplay(const Display& display, const Canvas& canvas);

    void draw() const;

private:
    struct Call {
        SDL_Texture* texture;
        SDL_Rect clip;
        const SDL_Vertex* vertices;
        int quads;
    };

    std::vector<Call> m_calls;
    std::vector<int> m_indices;
};

/// Returns when the rasteriser has finished all that the open display was given.
void waitForPixels();
