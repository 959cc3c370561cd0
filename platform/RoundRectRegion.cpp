/*
 * Builds the region row by row: the ellipse gives each row's span of pixels, and neighbouring rows
 * with equal spans are joined into one rectangle, which keeps the region small.
 */
#include "platform/RoundRectRegion.h"

#include <algorithm>
#include <cmath>

namespace quoralis {

QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight)
{
    if (right <= left || bottom <= top)
        return QRegion();
    const double a = std::min(ellipseWidth, right - left) / 2.0;
    const double b = std::min(ellipseHeight, bottom - top) / 2.0;
    if (a <= 0 || b <= 0)
        return QRegion(left, top, right - left, bottom - top);

    QRegion region;
    int runStart = top, runFrom = 0, runTo = 0;
    auto flush = [&](int y) {
        if (y > runStart && runTo > runFrom)
            region += QRect(runFrom, runStart, runTo - runFrom, y - runStart);
    };
    for (int y = top; y < bottom; ++y) {
        const double centre = y + 0.5;
        // Stays 0 between the corner bands, where dx becomes a and the row takes the full width.
        double dy = 0;
        if (centre < top + b)
            dy = top + b - centre;
        else if (centre > bottom - b)
            dy = centre - (bottom - b);
        const double dx = a * std::sqrt(std::max(0.0, 1.0 - (dy / b) * (dy / b)));
        // For a 10 by 10 square at 0, 0 with a = b = 5, row 0 has dy = 4.5 and dx of about 2.18,
        // so from is 3 and to is 7: pixels 3 to 6.
        const int from = int(std::ceil(left + a - dx - 0.5));
        const int to = int(std::floor(right - a + dx - 0.5)) + 1;
        if (y == top || from != runFrom || to != runTo) {
            flush(y);
            runStart = y;
            runFrom = from;
            runTo = to;
        }
    }
    // No later row closes the last run, so it is added here.
    flush(bottom);
    return region;
}

} // namespace quoralis
