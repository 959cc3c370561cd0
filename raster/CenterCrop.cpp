#include "raster/CenterCrop.h"

#include <algorithm>

namespace quoralis {

TRect CenterCrop(int width, int height, int a, int b)
{
    const long long w = width, h = height;
    long long cropHeight = w * b / a; // the height a crop of the full width needs
    if (cropHeight < h) {
        cropHeight = std::max(cropHeight, 1LL);
        return TRect{0, int((h - cropHeight) / 2), width, int((h + cropHeight) / 2)};
    }
    const long long cropWidth = std::max(h * a / b, 1LL);
    return TRect{int((w - cropWidth) / 2), 0, int((w + cropWidth) / 2), height};
}

} // namespace quoralis
