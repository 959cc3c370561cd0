#pragma once

#include "tools/artgen/NamedPicture.h"

namespace quoralis::artgen {

// The bar-shaped buttons: Help, Back, Next, Cancel and Print (dark teal) and Choose (dark olive),
// each in its normal, hover and pressed pictures, with the faded Back and Next.
class PillButtonArt {
public:
    static PictureList draw();
};

} // namespace quoralis::artgen
