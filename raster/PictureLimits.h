#pragma once

namespace quoralis {

// The largest picture either road accepts. Checked on the header alone, before any pixel
// memory is allocated, so that a tiny file claiming a huge picture costs nothing.
struct PictureLimits {
    static constexpr long long maxMegapixels = 200;
    static constexpr long long maxPixels = maxMegapixels * 1000 * 1000;
    static constexpr long long maxSide = 65500;

    static constexpr bool accepts(long long width, long long height)
    {
        return width > 0 && height > 0 && width <= maxSide && height <= maxSide &&
               width * height <= maxPixels;
    }
};

} // namespace quoralis
