/*
 * Keeps the colour picker's colours and their names in two tables matched by position, so a change
 * of order or length has to be made in both. The colours are shared state that callers can write
 * through the returned reference, while the names are constant. A name is looked up afresh at each
 * call, translated or as the English source text, and an index outside the table gives a null
 * string.
 */
#include "caption/PaletteColors.h"

#include <QCoreApplication>

namespace quoralis {

std::array<TColor, paletteSize>& PaletteColors()
{
    // Built on the first call and kept from then on, so a write to entry 22 is seen by every later
    // reader. That entry starts equal to entry 0, so a search for black from the front stops at 0.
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

namespace {

// The colours by their English names, which the command line also takes in every language.
const char* const colourNames[paletteSize] = {
    QT_TRANSLATE_NOOP("PaletteColors", "Black"),
    QT_TRANSLATE_NOOP("PaletteColors", "Yellow"),
    QT_TRANSLATE_NOOP("PaletteColors", "Teal"),
    QT_TRANSLATE_NOOP("PaletteColors", "White"),
    QT_TRANSLATE_NOOP("PaletteColors", "Peach"),
    QT_TRANSLATE_NOOP("PaletteColors", "Light aqua"),
    QT_TRANSLATE_NOOP("PaletteColors", "Pale green"),
    QT_TRANSLATE_NOOP("PaletteColors", "Light grey"),
    QT_TRANSLATE_NOOP("PaletteColors", "Dark grey"),
    QT_TRANSLATE_NOOP("PaletteColors", "Pale pink"),
    QT_TRANSLATE_NOOP("PaletteColors", "Maroon"),
    QT_TRANSLATE_NOOP("PaletteColors", "Dark green"),
    QT_TRANSLATE_NOOP("PaletteColors", "Navy"),
    QT_TRANSLATE_NOOP("PaletteColors", "Blue"),
    QT_TRANSLATE_NOOP("PaletteColors", "Green"),
    QT_TRANSLATE_NOOP("PaletteColors", "Orange red"),
    QT_TRANSLATE_NOOP("PaletteColors", "Cyan"),
    QT_TRANSLATE_NOOP("PaletteColors", "Turquoise"),
    QT_TRANSLATE_NOOP("PaletteColors", "Light blue"),
    QT_TRANSLATE_NOOP("PaletteColors", "Plum"),
    QT_TRANSLATE_NOOP("PaletteColors", "Midnight blue"),
    QT_TRANSLATE_NOOP("PaletteColors", "Royal blue"),
    //: The last entry of the colour list, which opens the colour dialog.
    QT_TRANSLATE_NOOP("PaletteColors", "Custom colour"),
};

bool inPalette(int index)
{
    return index >= 0 && index < paletteSize;
}

} // namespace

QString paletteColorName(int index)
{
    // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, which only flag the
    // words for extraction; under another context the translation would not be found.
    return inPalette(index) ? QCoreApplication::translate("PaletteColors", colourNames[index])
                            : QString();
}

QString paletteColorEnglishName(int index)
{
    return inPalette(index) ? QString::fromLatin1(colourNames[index]) : QString();
}

} // namespace quoralis
