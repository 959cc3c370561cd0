/*
 * Scans two pictures of one size pixel by pixel, growing a box around the differences, then cuts
 * that box out of the translated picture.
 */
#include "tools/artgen/ArtworkPatch.h"

#include <algorithm>

namespace quoralis::artgen {

QImage artworkPatch(const QImage& english, const QImage& translated)
{
    // One common format makes equal colours compare equal as QRgb values.
    const QImage a = english.convertToFormat(QImage::Format_ARGB32);
    const QImage b = translated.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size())
        return translated;
    // Starts inside out, so the first difference sets all four sides and right stays -1 when there
    // is none.
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    const QRect differs(QPoint(left, top), QPoint(right, bottom));
    QImage patch = translated.copy(differs);
    patch.setOffset(differs.topLeft());
    return patch;
}

} // namespace quoralis::artgen
