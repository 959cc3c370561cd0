/*
 * Reorders decoded pixels to blue-green-red, one row at a time, blending over white where there is
 * alpha.
 */
#include "convert/RgbRows.h"

namespace quoralis {

void rgbToBgr(const std::uint8_t* rgb, std::uint8_t* bgr, int width)
{
    for (int x = 0; x < width; ++x, rgb += 3, bgr += 3) {
        bgr[0] = rgb[2];
        bgr[1] = rgb[1];
        bgr[2] = rgb[0];
    }
}

void rgbaOverWhiteToBgr(const std::uint8_t* rgba, std::uint8_t* bgr, int width, bool premultiplied)
{
    for (int x = 0; x < width; ++x, rgba += 4, bgr += 3) {
        const int alpha = rgba[3];
        const int paper = 255 - alpha; // the white that shows through
        for (int c = 0; c < 3; ++c) {
            const int colour = rgba[2 - c];
            // Adding 127 rounds to nearest: colour 100 at alpha 128 gives 45312 / 255 = 177. A
            // premultiplied colour above its alpha can exceed 255, hence the clamp.
            const int shown =
                premultiplied ? colour + paper : (colour * alpha + 255 * paper + 127) / 255;
            bgr[c] = std::uint8_t(shown > 255 ? 255 : shown);
        }
    }
}

} // namespace quoralis
