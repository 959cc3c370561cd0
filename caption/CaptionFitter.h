#pragma once

#include "caption/CaptionArea.h"
#include "caption/CaptionState.h"

#include <QString>

namespace quoralis {

// Keeps the caption inside the preview less the margins while its text, size and font change.
// The text field's text is taken with runs of combining marks cut short (streamSafeText).
class CaptionFitter {
public:
    // Whether the caption's box fits the available width and height, both inclusive.
    static bool FitsPreview(const CaptionState& caption, const CaptionArea& area);

    // Pulls the box back from the bottom limit, then from the right limit; never moves it down
    // or right.
    static void ClampCaption(CaptionState& caption, const CaptionArea& area);

    // The text field changed: take the whole text or keep the old one, grow towards the requested
    // size, clamp.
    static void editChanged(CaptionState& caption, const QString& editText, int requestedSize,
                            const CaptionArea& area);

    // The size slider changed: take the size or refuse it, re-append characters of the text
    // field by position while they fit, clamp.
    static void sizeChanged(CaptionState& caption, const QString& editText, int requestedSize,
                            const CaptionArea& area);

    // The font list changed: take the face (an empty name keeps the old), set the requested size,
    // reduce until strictly inside, clamp. In a face too wide for the text even at height 1, the
    // caption keeps its whole text at height 1, its right edge pulled back to the right limit.
    static void fontChanged(CaptionState& caption, const QString& fontName, int requestedSize,
                            const CaptionArea& area);
};

} // namespace quoralis
