#pragma once

#include "raster/Geometry.h"
#include "raster/TFont.h"

#include <QString>

namespace quoralis {

// The caption shown over the preview: its text, font and the top-left corner of its box in
// window pixels. The box is always the extent of the text as a label shows it (a single "&" hidden,
// "&&" shown as one, an empty text one space wide), in the caption's font.
struct CaptionState {
    QString text;
    TFont font;
    int left = 0;
    int top = 0;

    TSize box() const;

    // The caption as the window starts it: "TYPE YOUR CAPTION" (translated) in black Arial 16, near
    // the top of the preview.
    static CaptionState atStart();
};

} // namespace quoralis
