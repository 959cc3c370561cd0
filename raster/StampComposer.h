#pragma once

#include "raster/StampKind.h"

namespace quoralis {

class TBitmap;

// The five 580 × 330 stamp templates; they share one perforated outline.
struct StampTemplates {
    const TBitmap& border;   // white face, grey rim, dark outside: the white-border preview
    const TBitmap& ramp;     // as border with a white outside: the white-border output
    const TBitmap& borderB;  // as border with a black outside: the bleed preview's mask
    const TBitmap& borderB2; // black face, (8,8,8) ring, panel-coloured outside
    const TBitmap& borderW;  // as borderB2 with a white outside
};

// Puts a stamp together on the 580 × 330 canvas by bitwise copy modes. The preview gives the
// outside of the perforation the colour of the panel behind it; the output, for the file, white.
class StampComposer {
public:
    // photo: the picture fitted to the whole canvas; insetPhoto: fitted to the inset.
    static void ComposePreview(TBitmap& canvas, StampKind kind, const TBitmap& photo,
                               const TBitmap& insetPhoto, const StampTemplates& templates);
    static void ComposeOutput(TBitmap& canvas, StampKind kind, const TBitmap& photo,
                              const TBitmap& insetPhoto, const StampTemplates& templates);
};

} // namespace quoralis
