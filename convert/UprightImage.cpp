/*
 * Maps each orientation to at most one quarter turn and one mirroring of the stored picture.
 */
#include "convert/UprightImage.h"

#include <QTransform>

namespace quoralis {

QImage turnedUpright(const QImage& stored, Orientation orientation)
{
    switch (orientation) {
    case Orientation::Normal:
        return stored;
    case Orientation::MirrorHorizontal:
        return stored.mirrored(true, false);
    case Orientation::Rotate180:
        return stored.mirrored(true, true);
    case Orientation::MirrorVertical:
        return stored.mirrored(false, true);
    // The turn comes first: in a picture of height h, pixel (x, y) goes to (h - 1 - y, x), and
    // mirroring then gives (y, x). Mirroring first would give Transverse instead.
    case Orientation::Transpose:
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case Orientation::Rotate90:
        return stored.transformed(QTransform().rotate(90));
    case Orientation::Transverse:
        return stored.transformed(QTransform().rotate(-90)).mirrored(true, false);
    case Orientation::Rotate270:
        return stored.transformed(QTransform().rotate(-90));
    }
    // Reached only by a value outside the enumeration, which leaves the picture unturned.
    return stored;
}

} // namespace quoralis
