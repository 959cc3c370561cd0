#pragma once

#include <QImage>

namespace quoralis::artgen {

// The part of a translated picture that differs from the English one: the smallest rectangle
// holding every pixel that differs, its offset saying where it lies; the whole translated picture
// when the two differ in size; a null image when they are the same.
QImage artworkPatch(const QImage& english, const QImage& translated);

} // namespace quoralis::artgen
