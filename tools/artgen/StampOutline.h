#pragma once

#include <QPointF>

#include <cstdint>
#include <vector>

namespace quoralis::artgen {

// The perforated outline that the five stamp templates share, computed once: which pixels lie
// outside the stamp, which face pixels touch the outside (the ring), and the grey of the
// antialiased dark edge drawn along the perforation.
class StampOutline {
public:
    static constexpr int Width = 580;
    static constexpr int Height = 330;

    // The grey of a face pixel that the edge does not reach.
    static constexpr int NoEdge = 255;
    // The darkest and lightest greys of the edge; lighter traces are left white.
    static constexpr int EdgeDarkest = 8;
    static constexpr int EdgeLightest = 247;

    StampOutline();

    bool isOutside(int x, int y) const { return m_outside[index(x, y)] != 0; }
    bool isRing(int x, int y) const { return m_ring[index(x, y)] != 0; }

    // The grey of the edge at a face pixel: EdgeDarkest..EdgeLightest on the edge, else NoEdge.
    int edgeGrey(int x, int y) const { return m_edgeGrey[index(x, y)]; }

private:
    struct Notch {
        QPointF centre;
        double radius;
    };

    static int index(int x, int y) { return y * Width + x; }

    void placeNotches();
    // Distance from a point to the outside area, 0 within it.
    double distanceToOutside(QPointF point) const;
    int edgeGreyAt(int x, int y) const;

    std::vector<Notch> m_notches;
    std::vector<std::uint8_t> m_outside;
    std::vector<std::uint8_t> m_ring;
    std::vector<std::uint8_t> m_edgeGrey;
};

} // namespace quoralis::artgen
