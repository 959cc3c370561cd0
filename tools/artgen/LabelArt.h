#pragma once

#include "tools/artgen/NamedPicture.h"

namespace quoralis::artgen {

// The texts drawn as pictures: the three instructions, the small labels under the caption
// controls, the vertical size label and the two stamp-kind options with their round buttons.
class LabelArt {
public:
    static PictureList draw();
};

} // namespace quoralis::artgen
