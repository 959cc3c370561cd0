#pragma once

#include <QString>

namespace quoralis {

// The part of the caption box's text that the caption leaves off: what lies between the start the
// two texts share and the end they share. Typing past the room leaves off the tail; a refused
// insertion, the inserted characters. In UTF-16 positions of the box's text, on character
// (grapheme) boundaries.
struct CaptionLeftOff {
    int start = 0;
    int length = 0;
    int characters = 0; // as a reader counts them

    static CaptionLeftOff of(const QString& typed, const QString& caption);
    bool isEmpty() const { return length == 0; }
};

} // namespace quoralis
