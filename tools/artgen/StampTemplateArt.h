#pragma once

#include "tools/artgen/NamedPicture.h"

namespace quoralis::artgen {

// The five 580 x 330 stamp templates. The stamp is composed from them by bitwise operations,
// so each area keeps its colour exactly:
// - imgBorder, imgRamp, imgBorderB: a white face with a grey antialiased edge; the outside is
//   the preview's dark surround, white, or black;
// - imgBorderB2, imgBorderW: a black face whose ring is (8, 8, 8); the outside is the panel
//   colour or white.
class StampTemplateArt {
public:
    static PictureList draw();
};

} // namespace quoralis::artgen
