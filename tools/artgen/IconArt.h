#pragma once

#include "tools/artgen/NamedPicture.h"

namespace quoralis::artgen {

// The program icon: a blue perforated stamp bearing the product name in slanted white letters,
// drawn with an alpha channel at 48 x 48 ("icon") and at 256 x 256 for installing ("icon256").
class IconArt {
public:
    static PictureList draw();
};

} // namespace quoralis::artgen
