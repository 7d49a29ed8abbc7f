#pragma once

#include "engine/render/Canvas.h"

#include <string>

struct SDL_Texture;

/// Bits a pixel.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// A window and the graphics device behind it. It takes the atlas's pixels over, so at most one serves an application.
class Display {
public:
    enum class Kind {
        /// Resizable, and at first as large as fits the screen.
        Window,
        /// Of the design size; needs no screen.
        Offscreen,
    };

    /// Null, with one log line, when there is no such display.
    static std::unique_ptr<Display> open(Kind kind, const std::string& title, Size design, const SurfaceFormat& format);
    ~Display();

    Size pixels() const;
    /// From the window's coordinates, which differ from pixels on a dense screen.
    Affine windowToDesign() const;

    /// Hands the atlas's new pixels to the device; `draw` begins with it.
    void uploadWaitingPixels();
    /// Of a page that has been uploaded.
    SDL_Texture* textureOf(const AtlasPage& page) const;

    /// One draw call for each batch.
    void draw(const Canvas& canvas);
    void present();
    /// What has been drawn and not yet presented.
    Bitmap readPixels() const;

private:
    struct Device;

    explicit Display(std::unique_ptr<Device> device);

    std::unique_ptr<Device> m_device;
};
