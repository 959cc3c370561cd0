/*
 * Holds one palette shared by all callers, and the matching colour names by the same index.
 * Colours can be changed through the returned reference; the names are fixed.
 */
#include "caption/PaletteColors.h"

namespace quoralis {

std::array<TColor, paletteSize>& PaletteColors()
{
    // Created on the first call and kept until the program ends, so a colour written through the
    // reference is what later callers see.
    static std::array<TColor, paletteSize> colors = {
        makeColor(0, 0, 0),       makeColor(245, 254, 2),   makeColor(7, 106, 134),
        makeColor(255, 255, 255), makeColor(253, 206, 184), makeColor(117, 253, 245),
        makeColor(231, 251, 199), makeColor(239, 239, 239), makeColor(78, 78, 78),
        makeColor(254, 222, 254), makeColor(75, 16, 2),     makeColor(1, 50, 21),
        makeColor(1, 1, 125),     makeColor(2, 2, 254),     makeColor(4, 183, 58),
        makeColor(252, 62, 3),    makeColor(3, 231, 252),   makeColor(3, 252, 231),
        makeColor(186, 217, 251), makeColor(134, 3, 89),    makeColor(1, 30, 73),
        makeColor(2, 68, 168),    makeColor(0, 0, 0), // the custom colour until the user confirms
                                                      // one
    };
    return colors;
}

QString paletteColorName(int index)
{
    // The order must follow the colours above: index 2 is teal in both lists.
    static const char* const names[paletteSize] = {
        "Black",      "Yellow",     "Teal",          "White",      "Peach",         "Light aqua",
        "Pale green", "Light grey", "Dark grey",     "Pale pink",  "Maroon",        "Dark green",
        "Navy",       "Blue",       "Green",         "Orange red", "Cyan",          "Turquoise",
        "Light blue", "Plum",       "Midnight blue", "Royal blue", "Custom colour",
    };
    // A combo box without a selection has index -1 and so gets an empty name.
    if (index < 0 || index >= paletteSize)
        return QString();
    return QString::fromLatin1(names[index]);
}

} // namespace quoralis
