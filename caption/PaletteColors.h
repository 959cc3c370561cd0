#pragma once

#include "raster/TColor.h"

#include <QString>

#include <array>

namespace quoralis {

// The colour picker's 23 colours; the last entry is the user's custom colour, black at start.
constexpr int paletteSize = 23;
constexpr int customColorIndex = 22;

std::array<TColor, paletteSize>& PaletteColors();

// What a screen reader calls entry index, in the user's language: the fixed colours by name, the
// last "Custom colour".
QString paletteColorName(int index);
// The same in English.
QString paletteColorEnglishName(int index);

} // namespace quoralis
