#include "tools/artgen/StampOutline.h"

#include <algorithm>
#include <cmath>

namespace quoralis::artgen {

namespace {

// The full bands of the outside along each side of the canvas; the face's straight edges run
// along their inner sides.
constexpr int TopBandRows = 4;
constexpr int BottomBandRows = 1;
constexpr int LeftBandColumns = 3;
constexpr int RightBandColumns = 1;

constexpr double FaceLeft = LeftBandColumns;
constexpr double FaceTop = TopBandRows;
constexpr double FaceRight = StampOutline::Width - RightBandColumns;
constexpr double FaceBottom = StampOutline::Height - BottomBandRows;

// Perforation: half-disc notches centred on the face's edges, and a larger quarter-disc at
// each corner.
constexpr int NotchesAcross = 39;
constexpr int NotchesDown = 21;
constexpr double NotchRadius = 3.75;
constexpr double CornerNotchRadius = 8.5;
// Notch centres lie this far inside the face edge, so the bite is a little more than a half-disc.
constexpr double NotchInset = 1.0;

// The dark edge covers what lies within this distance of the outside.
constexpr double EdgeWidth = 1.05;
// Samples per pixel side when measuring how much of a pixel the edge covers.
constexpr int EdgeSamples = 8;

// The pitch that makes every tooth between two notches, the corner ones included, equally
// wide along a side of the given length holding the given number of notches.
double pitchFor(double sideLength, int notches)
{
    return (sideLength + 2 * NotchRadius - 2 * CornerNotchRadius) / (notches + 1);
}

} // namespace

StampOutline::StampOutline()
    : m_outside(Width * Height), m_ring(Width * Height), m_edgeGrey(Width * Height, NoEdge)
{
    placeNotches();
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            m_outside[index(x, y)] = distanceToOutside(QPointF(x + 0.5, y + 0.5)) == 0.0;

    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (isOutside(x, y))
                continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx)
                    touches = isOutside(std::clamp(x + dx, 0, Width - 1),
                                        std::clamp(y + dy, 0, Height - 1));
            m_ring[index(x, y)] = touches;
        }
    }

    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (!isOutside(x, y))
                m_edgeGrey[index(x, y)] = static_cast<std::uint8_t>(edgeGreyAt(x, y));
}

void StampOutline::placeNotches()
{
    const double faceWidth = FaceRight - FaceLeft;
    const double faceHeight = FaceBottom - FaceTop;
    const double pitchAcross = pitchFor(faceWidth, NotchesAcross);
    const double pitchDown = pitchFor(faceHeight, NotchesDown);
    const double middleX = (FaceLeft + FaceRight) / 2;
    const double middleY = (FaceTop + FaceBottom) / 2;

    for (int i = 0; i < NotchesAcross; ++i) {
        const double x = middleX + (i - (NotchesAcross - 1) / 2.0) * pitchAcross;
        m_notches.push_back({QPointF(x, FaceTop + NotchInset), NotchRadius});
        m_notches.push_back({QPointF(x, FaceBottom - NotchInset), NotchRadius});
    }
    for (int i = 0; i < NotchesDown; ++i) {
        const double y = middleY + (i - (NotchesDown - 1) / 2.0) * pitchDown;
        m_notches.push_back({QPointF(FaceLeft + NotchInset, y), NotchRadius});
        m_notches.push_back({QPointF(FaceRight - NotchInset, y), NotchRadius});
    }
    for (const QPointF corner : {QPointF(FaceLeft, FaceTop), QPointF(FaceRight, FaceTop),
                                 QPointF(FaceLeft, FaceBottom), QPointF(FaceRight, FaceBottom)})
        m_notches.push_back({corner, CornerNotchRadius});
}

double StampOutline::distanceToOutside(QPointF point) const
{
    double distance = std::min(
        {point.x() - FaceLeft, point.y() - FaceTop, FaceRight - point.x(), FaceBottom - point.y()});
    if (distance <= 0.0)
        return 0.0;
    for (const Notch& notch : m_notches) {
        const double dx = point.x() - notch.centre.x();
        const double dy = point.y() - notch.centre.y();
        if (std::abs(dx) - notch.radius >= distance || std::abs(dy) - notch.radius >= distance)
            continue;
        distance = std::min(distance, std::hypot(dx, dy) - notch.radius);
        if (distance <= 0.0)
            return 0.0;
    }
    return distance;
}

int StampOutline::edgeGreyAt(int x, int y) const
{
    // Pixels far from every edge of the canvas cannot be reached by the edge.
    const double reach = CornerNotchRadius + EdgeWidth + 2.0;
    const double centreX = x + 0.5;
    const double centreY = y + 0.5;
    if (std::min({centreX - FaceLeft, centreY - FaceTop, FaceRight - centreX,
                  FaceBottom - centreY}) > reach)
        return NoEdge;

    int covered = 0;
    for (int sy = 0; sy < EdgeSamples; ++sy)
        for (int sx = 0; sx < EdgeSamples; ++sx) {
            const QPointF sample(x + (sx + 0.5) / EdgeSamples, y + (sy + 0.5) / EdgeSamples);
            covered += distanceToOutside(sample) < EdgeWidth;
        }
    const double coverage = double(covered) / (EdgeSamples * EdgeSamples);
    const int grey = qRound(NoEdge - coverage * (NoEdge - EdgeDarkest));
    if (grey <= EdgeLightest)
        return grey;
    // The ring always carries the edge, so the outline never breaks.
    return isRing(x, y) ? EdgeLightest : NoEdge;
}

} // namespace quoralis::artgen
