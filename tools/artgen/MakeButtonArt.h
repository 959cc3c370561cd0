#pragma once

#include "tools/artgen/NamedPicture.h"

namespace quoralis::artgen {

// The round Make button: a dark oval with "CLICK TO MAKE" above the product name, in its
// normal, hover, pressed and inactive pictures.
class MakeButtonArt {
public:
    static PictureList draw();
};

} // namespace quoralis::artgen
