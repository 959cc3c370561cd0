/*
 * Checks five stamp pictures pixel by pixel against one shared outline. The suite's setup loads
 * them once and derives two masks from imgBorderB: the outside, and the ring of face pixels that
 * touch it. The tests then compare colours area by area, measure the perforation by flood-filling
 * the outside, examine the grey edge of the white faces and confirm that the photo's inset lies in
 * plain face. They only read the shared masks and pictures, so they do not depend on each other's
 * order.
 */
#include "assets/Artwork.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace quoralis {
namespace {

constexpr int Width = 580;
constexpr int Height = 330;
// Both corners belong to a QRect built from two points, so this one is 544 by 295 pixels: 561 - 18
// + 1 and 312 - 18 + 1.
const QRect Inset(QPoint(18, 18), QPoint(561, 312));

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb RingGrey = qRgb(8, 8, 8);

// The stamp is composed by bitwise operations on these pictures, so the outside, the ring and
// the face must each keep their colour exactly in all five, around one shared outline.
class StampTemplates : public testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite. The steps build on each other:
    // pictures, then the outside mask, then the ring.
    static void SetUpTestSuite()
    {
        for (const char* name : {"imgBorder", "imgRamp", "imgBorderB", "imgBorderB2", "imgBorderW"})
            templates()[name] = Artwork::image(QString::fromLatin1(name));
        // imgBorderB is the one template whose outside colour, black, occurs nowhere else in it.
        const QImage& mask = templates()["imgBorderB"];
        outside().assign(Width * Height, false);
        ring().assign(Width * Height, false);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                outside()[y * Width + x] = mask.pixel(x, y) == Black;
        // This needs its own pass. touchesOutside also looks at the pixels to the right and below,
        // whose outside flags are not yet set while the first pass is still running.
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                ring()[y * Width + x] = !isOutside(x, y) && touchesOutside(x, y);
    }

    // The shared data sits in function-local statics, which are built on first use and outlive the
    // single fixture object that GoogleTest creates for each test.
    static std::map<std::string, QImage>& templates()
    {
        static std::map<std::string, QImage> images;
        return images;
    }
    static std::vector<bool>& outside()
    {
        static std::vector<bool> mask;
        return mask;
    }
    static std::vector<bool>& ring()
    {
        static std::vector<bool> mask;
        return mask;
    }
    static bool isOutside(int x, int y) { return outside()[y * Width + x]; }
    static bool isRing(int x, int y) { return ring()[y * Width + x]; }
    // Diagonal neighbours count too, so the ring has no gaps where the outline steps sideways.
    // Positions beyond the picture are skipped and do not count as outside. The pixel itself is
    // among the nine looked at, which is why the caller first excludes outside pixels.
    static bool touchesOutside(int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < Width && ny < Height && isOutside(nx, ny))
                    return true;
            }
        return false;
    }
    // The map's operator[] adds a null image for an unknown name, which then shows up as a wrong
    // size or wrong pixels. The returned reference stays valid when entries are added, since map
    // nodes do not move.
    static const QImage& picture(const char* name) { return templates()[name]; }
};

TEST_F(StampTemplates, ShareOneOutlineAndKeepEachAreaExact)
{
    struct Expectation {
        const char* name;
        QRgb outside;
        bool whiteFace;
    };
    const Expectation table[] = {
        {"imgBorder", qRgb(49, 57, 57), true}, {"imgRamp", White, true},
        {"imgBorderB", Black, true},           {"imgBorderB2", qRgb(50, 59, 58), false},
        {"imgBorderW", White, false},
    };
    // imgBorder is the reference for the white faces. In its own row the face is compared with
    // itself, so that row tests just the outside colour; the test of the neutral grey edge covers
    // its face.
    const QImage& border = picture("imgBorder");
    for (const Expectation& expected : table) {
        const QImage& image = picture(expected.name);
        ASSERT_EQ(image.size(), QSize(Width, Height)) << expected.name;
        int wrong = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const QRgb pixel = image.pixel(x, y);
                QRgb want;
                if (isOutside(x, y))
                    want = expected.outside;
                else if (expected.whiteFace)
                    want = border.pixel(x, y); // the three differ only outside
                else
                    want = isRing(x, y) ? RingGrey : Black;
                // The count goes on past five while the messages stop there, so a wholly wrong
                // picture does not flood the log with up to 191,400 failures.
                if (pixel != want && ++wrong <= 5)
                    ADD_FAILURE() << expected.name << " at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << expected.name;
    }
}

TEST_F(StampTemplates, OutsideIsTheBandsAndThePerforation)
{
    // The bands are uneven: four rows at the top and one at the bottom, three columns on the left
    // and one on the right. The inner rectangle below begins right after them, at (3, 4), and ends
    // at (578, 328).
    for (int x = 0; x < Width; ++x)
        for (int y : {0, 1, 2, 3, Height - 1})
            ASSERT_TRUE(isOutside(x, y)) << x << "," << y;
    for (int y = 0; y < Height; ++y)
        for (int x : {0, 1, 2, Width - 1})
            ASSERT_TRUE(isOutside(x, y)) << x << "," << y;

    // The notches are the pieces of the outside beyond the bands: each side's notches touch
    // that side's band only, and a corner's notch touches two bands.
    const QRect inner(QPoint(3, 4), QPoint(Width - 2, Height - 2));
    // Holds the index of the notch a pixel belongs to, or -1 while it has not been reached. It
    // keeps the scan from starting a second fill in a notch already collected.
    std::vector<int> piece(Width * Height, -1);
    struct Notch {
        QRect bounds;
        int pixels = 0;
        bool top = false, bottom = false, left = false, right = false;
    };
    std::vector<Notch> notches;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (!isOutside(x, y) || piece[y * Width + x] >= 0)
                continue;
            Notch notch;
            std::vector<QPoint> pending{{x, y}};
            // The notch is appended after its fill, so the current size is the index it will get.
            // Pixels are marked when they are queued, not when they are taken out, so none is
            // queued and counted twice.
            piece[y * Width + x] = int(notches.size());
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                // Uniting a null QRect with another gives the other, so the first pixel sets the
                // bounds and later ones extend them.
                notch.bounds |= QRect(p, QSize(1, 1));
                ++notch.pixels;
                notch.top |= p.y() == inner.top();
                notch.bottom |= p.y() == inner.bottom();
                notch.left |= p.x() == inner.left();
                notch.right |= p.x() == inner.right();
                // Steps go sideways and up or down only, so two pieces that meet just at a corner
                // count as separate notches.
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (inner.contains(n) && isOutside(n.x(), n.y()) &&
                        piece[n.y() * Width + n.x()] < 0) {
                        piece[n.y() * Width + n.x()] = int(notches.size());
                        pending.push_back(n);
                    }
                }
            }
            notches.push_back(notch);
        }

    std::vector<double> topCentres, bottomCentres, leftCentres, rightCentres;
    int corners = 0, largestSideNotch = 0, smallestCorner = Width * Height;
    for (const Notch& notch : notches) {
        // The flags add up as 0 or 1. No side means a piece enclosed by the face, one side an
        // ordinary notch, two a corner.
        const int sides = notch.top + notch.bottom + notch.left + notch.right;
        ASSERT_GE(sides, 1) << "a hole in the face";
        if (sides == 2) {
            ++corners;
            smallestCorner = std::min(smallestCorner, notch.pixels);
            continue;
        }
        ASSERT_EQ(sides, 1);
        largestSideNotch = std::max(largestSideNotch, notch.pixels);
        // Width is measured along the stamp's side and depth into the face, so bounds of 7 by 4 at
        // the top and 4 by 7 at the left both give wide 7 and deep 4.
        const bool across = notch.top || notch.bottom;
        const int wide = across ? notch.bounds.width() : notch.bounds.height();
        const int deep = across ? notch.bounds.height() : notch.bounds.width();
        EXPECT_GE(wide, 6);
        EXPECT_LE(wide, 8);
        EXPECT_GE(deep, 3);
        EXPECT_LE(deep, 5);
        // QRectF keeps half pixels: bounds starting at 10 and 7 wide have their centre at 13.5,
        // where QRect would round down to 13.
        const QPointF centre = QRectF(notch.bounds).center();
        (notch.top      ? topCentres
         : notch.bottom ? bottomCentres
         : notch.left   ? leftCentres
                        : rightCentres)
            .push_back(across ? centre.x() : centre.y());
    }
    EXPECT_EQ(topCentres.size(), 39u);
    EXPECT_EQ(bottomCentres.size(), 39u);
    EXPECT_EQ(leftCentres.size(), 21u);
    EXPECT_EQ(rightCentres.size(), 21u);
    EXPECT_EQ(corners, 4);
    EXPECT_GT(smallestCorner, largestSideNotch);

    for (auto* centres : {&topCentres, &bottomCentres, &leftCentres, &rightCentres}) {
        std::sort(centres->begin(), centres->end());
        // The mean distance between neighbours: 39 notches have 38 gaps and 21 have 20. Sorting
        // comes first so that front and back are the outermost centres.
        const double pitch = (centres->back() - centres->front()) / (centres->size() - 1);
        EXPECT_NEAR(pitch, 14.3, 0.5);
    }
}

TEST_F(StampTemplates, WhiteFacedOnesHaveAnUnbrokenNeutralGreyEdgeAtTheRim)
{
    const QImage& border = picture("imgBorder");
    int edge = 0, edgeOnRing = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            if (isOutside(x, y))
                continue;
            const QRgb pixel = border.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                << "not a neutral grey at " << x << "," << y;
            const int grey = qRed(pixel);
            if (grey == 255) {
                EXPECT_FALSE(isRing(x, y)) << "the edge breaks at " << x << "," << y;
                continue;
            }
            ++edge;
            edgeOnRing += isRing(x, y);
            // Black is ruled out because imgBorderB shares this face and marks its outside with
            // black: an edge pixel of 0 would read as outside there.
            EXPECT_GE(grey, 8) << x << "," << y;
            EXPECT_LE(grey, 247) << x << "," << y;
            // The edge is at most 3 pixels wide.
            bool nearOutside = false;
            // Searches a square of 7 by 7 pixels, so three diagonal steps count as near too.
            // Clamping repeats the picture's border pixels where the square would leave it, which
            // keeps the mask index in range.
            for (int dy = -3; dy <= 3 && !nearOutside; ++dy)
                for (int dx = -3; dx <= 3 && !nearOutside; ++dx)
                    nearOutside = isOutside(std::clamp(x + dx, 0, Width - 1),
                                            std::clamp(y + dy, 0, Height - 1));
            EXPECT_TRUE(nearOutside) << "edge grey far from the rim at " << x << "," << y;
        }
    EXPECT_GT(edgeOnRing * 2, edge) << "most of the edge lies on the ring";
}

TEST_F(StampTemplates, InsetLiesInThePlainFace)
{
    // The photo's inset and a margin of two pixels around it hold no outside, ring or edge.
    const QRect clear = Inset.adjusted(-2, -2, 2, 2);
    // The widened rectangle runs from (16, 16) to (563, 314), inclusive, and so stays within the
    // picture.
    for (int y = clear.top(); y <= clear.bottom(); ++y)
        for (int x = clear.left(); x <= clear.right(); ++x) {
            ASSERT_FALSE(isOutside(x, y) || isRing(x, y)) << x << "," << y;
            for (const char* name : {"imgBorder", "imgRamp", "imgBorderB"})
                ASSERT_EQ(picture(name).pixel(x, y), White) << name << " " << x << "," << y;
            for (const char* name : {"imgBorderB2", "imgBorderW"})
                ASSERT_EQ(picture(name).pixel(x, y), Black) << name << " " << x << "," << y;
        }
}

} // namespace
} // namespace quoralis
