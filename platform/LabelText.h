#pragma once

#include "raster/Geometry.h"
#include "raster/TFont.h"

#include <QString>

namespace quoralis {

// How a label shows its text: a single "&" is hidden and underlines the character after it, and
// "&&" shows one "&".
struct LabelText {
    QString shown;
    int underlined = -1; // index into shown, or -1

    static LabelText parse(const QString& caption);

    // The extent of a caption as a label shows it in the font; an empty text is one space wide.
    static TSize extent(const QString& caption, const TFont& font);
};

} // namespace quoralis
