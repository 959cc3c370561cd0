#pragma once

#include "raster/Geometry.h"
#include "raster/TColor.h"

#include <QFont>
#include <QString>

class QPainter;

namespace quoralis {

// Character sets a font may ask for; the font system picks glyphs by the text itself, so the
// value is carried along but does not change the face.
enum TFontCharset : int { DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, RUSSIAN_CHARSET = 204 };

// A font as the window's components describe it. Height follows the desktop convention the
// layout was made with: a positive value is the character cell height in pixels, internal leading
// included; a negative value is the character height without it.
//
// Text is measured and drawn at any fractional size by scaling one unhinted reference size, so
// that a text at twice the height is exactly twice as wide.
struct TFont {
    QString Name = QStringLiteral("Arial");
    int Height = -11;
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Charset = DEFAULT_CHARSET;

    bool operator==(const TFont&) const = default;

    // The height of one line of text: the character cell.
    int cellHeight() const;

    // Distance from the top of the cell to the baseline.
    int cellAscent() const;

    // The extent of a text drawn on one line exactly as given, every character shown.
    TSize textExtent(const QString& text) const;

    // The width of a text's advance, unrounded.
    double advance(const QString& text) const;

    // Draws a text in the font's colour with the top-left corner of its first cell at (x, y).
    void draw(QPainter& painter, double x, double y, const QString& text) const;

    // The nearest whole-pixel Qt font, for widgets that draw their own text.
    QFont widgetFont() const;
};

} // namespace quoralis
