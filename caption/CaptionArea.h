#pragma once

#include "raster/StampKind.h"

namespace quoralis {

// The preview's rectangle in the window and the caption's keep-out margins inside it.
struct CaptionArea {
    int left = 300;
    int top = 82;
    int width = 290;
    int height = 165;
    int marginX = 0;
    int marginY = 0;

    int availableWidth() const { return width - 2 * marginX; }
    int availableHeight() const { return height - 2 * marginY; }
    int rightLimit() const { return left + width - marginX; }
    int bottomLimit() const { return top + height - marginY; }

    // The preview with the caption's margins of a kind of stamp: wider for the white border.
    static constexpr CaptionArea of(StampKind kind)
    {
        const bool bleed = kind == StampKind::Bleed;
        return CaptionArea{300, 82, 290, 165, bleed ? 3 : 9, bleed ? 1 : 6};
    }
};

} // namespace quoralis
