// What the game's memory is compared with: a program that has nothing but an SDL window of the game's size. It draws
// one texel over the window, since a graphics driver sets most of itself up at the first draw, and then waits.

#include <SDL.h>

#include <cstdio>

int main()
{
    constexpr int kWidth = 720;
    constexpr int kHeight = 1200;
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texel = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (SDL_RenderClear(renderer) != 0 || SDL_RenderCopy(renderer, texel, nullptr, nullptr) != 0)
        return EXIT_FAILURE;

    const SDL_Rect corner = {0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
    std::puts("drawn");
    std::fflush(stdout);

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    return EXIT_SUCCESS;
}
