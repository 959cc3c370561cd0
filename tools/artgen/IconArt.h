#pragma once

#include "tools/artgen/NamedPicture.h"

class QPainter;

namespace quoralis::artgen {

// The program icon: a blue perforated stamp bearing the product name in slanted white letters.
// The program carries it at 48 x 48 ("icon") and 256 x 256 ("icon256") for its window; the icon
// theme installs it at every size a menu or launcher asks for, and as SVG.
class IconArt {
public:
    static PictureList draw();

    // The icon at side x side pixels. Below 32 pixels a simpler stamp, laid out on whole pixels
    // with fewer and larger holes and a bar in place of the name, stays crisp.
    static QImage picture(int side);

    // Paints the full design into the square (0, 0)-(side, side), for vector output.
    static void paint(QPainter& painter, qreal side);
};

} // namespace quoralis::artgen
