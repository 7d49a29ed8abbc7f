#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <optional>
#include <vector>

struct PixelPoint {
    int x = 0;
    int y = 0;
};

/// Hands out rectangles of an area, each as near to the top as it fits.
class SkylinePacker {
public:
    SkylinePacker(int width, int height);

    std::optional<PixelPoint> place(int width, int height);
    void clear();

private:
    int m_height;
    /// For each strip of a few columns, the first free row.
    std::vector<int> m_skyline;
};

/// One texture of the graphics device. Pixels wait here until something is drawn, so a game that is never drawn needs
/// no device.
struct AtlasPage {
    struct Upload {
        PixelPoint at;
        Bitmap bitmap;
    };

    size_t number = 0;
    int width = 0;
    int height = 0;
    std::vector<Upload> waiting;
};

/// Where a picture lies on its page.
struct Texture {
    const AtlasPage* page = nullptr;
    Vec2 origin;
    Size size;

    Rect whole() const { return Rect::of(size); }
};

/// Small pictures and glyphs share pages, so that a screen draws in a few batches.
class Atlas {
public:
    static Atlas& shared();

    Texture add(Bitmap picture);
    /// Glyphs have a strip of the first page. Nothing when it is full.
    std::optional<Texture> addGlyph(const Bitmap& glyph);
    void clearGlyphs();

    /// An opaque white square on the first page, for flat colours.
    const Texture& white();

    const std::vector<std::unique_ptr<AtlasPage>>& pages() const { return m_pages; }
    /// Every `Texture` handed out so far becomes invalid.
    void clear();

private:
    struct SharedPage {
        AtlasPage* page;
        SkylinePacker packer;
    };

    AtlasPage& addPage(int width, int height);
    AtlasPage& firstPage();

    std::vector<std::unique_ptr<AtlasPage>> m_pages;
    std::vector<SharedPage> m_sharedPages;
    std::optional<SkylinePacker> m_glyphStrip;
    Texture m_white;
};
