/*
 * Copies a picture into a larger one whose outermost rows, columns and corners repeat the nearest
 * pixels. The picture must not be empty.
 */
#include "engine/render/PictureFrame.h"

Bitmap framed(const Bitmap& picture)
{
    Bitmap result(picture.width + 2 * kPictureFrame, picture.height + 2 * kPictureFrame);
    for (int y = 0; y < result.height; ++y) {
        // A picture of three rows is read as rows 0, 0, 1, 2, 2.
        const Color* row = &picture.at(0, std::clamp(y - kPictureFrame, 0, picture.height - 1));
        result.at(0, y) = row[0];
        std::copy_n(row, picture.width, &result.at(kPictureFrame, y));
        result.at(result.width - 1, y) = row[picture.width - 1];
    }
    return result;
}
