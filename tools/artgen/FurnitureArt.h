#pragma once

#include "tools/artgen/NamedPicture.h"

namespace quoralis::artgen {

// The window's furniture: the logo, the dark panel behind the preview, the selection dot, the
// loading sign and the size slider's thumb and ruler.
class FurnitureArt {
public:
    static PictureList draw();
};

} // namespace quoralis::artgen
