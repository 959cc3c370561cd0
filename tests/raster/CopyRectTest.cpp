// CopyRect: each copy mode per channel, clipping against both surfaces, and a surface copied
// onto itself.
#include "raster/TBitmap.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <functional>

namespace quoralis::test {
namespace {

using ChannelRule = std::function<int(int source, int destination)>;

struct ModeCase {
    TCopyMode mode;
    const char* name;
    ChannelRule rule;
    TColor expected; // for source (0x55, 0xF0, 0x3C) over destination (0x0F, 0x33, 0xAA)
};

const ModeCase modeCases[] = {
    {WHITENESS, "WHITENESS", [](int, int) { return 0xFF; }, makeColor(0xFF, 0xFF, 0xFF)},
    {SRCCOPY, "SRCCOPY", [](int s, int) { return s; }, makeColor(0x55, 0xF0, 0x3C)},
    {DSTINVERT, "DSTINVERT", [](int, int d) { return ~d & 0xFF; }, makeColor(0xF0, 0xCC, 0x55)},
    {SRCERASE, "SRCERASE", [](int s, int d) { return s & ~d & 0xFF; }, makeColor(0x50, 0xC0, 0x14)},
    {SRCPAINT, "SRCPAINT", [](int s, int d) { return s | d; }, makeColor(0x5F, 0xF3, 0xBE)},
};

TColor combine(const ChannelRule& rule, TColor source, TColor destination)
{
    return makeColor(rule(redOf(source), redOf(destination)),
                     rule(greenOf(source), greenOf(destination)),
                     rule(blueOf(source), blueOf(destination)));
}

// What CopyRect must do, pixel by pixel: the pairs inside both surfaces combine; all else stays.
TBitmap expectedCopy(const TBitmap& before, const TRect& d, const TBitmap& source, const TRect& s,
                     const ChannelRule& rule)
{
    TBitmap after = before;
    after.image().detach();
    for (int j = 0; j < d.Height(); ++j)
        for (int i = 0; i < d.Width(); ++i) {
            const int dx = d.Left + i, dy = d.Top + j, sx = s.Left + i, sy = s.Top + j;
            if (dx < 0 || dy < 0 || dx >= before.Width() || dy >= before.Height() || sx < 0 ||
                sy < 0 || sx >= source.Width() || sy >= source.Height())
                continue;
            after.setPixel(dx, dy, combine(rule, source.pixel(sx, sy), before.pixel(dx, dy)));
        }
    return after;
}

TEST(CopyRect, EachModeCombinesEveryChannelBitwise)
{
    for (const ModeCase& c : modeCases) {
        TBitmap destination = solidBitmap(3, 2, makeColor(0x0F, 0x33, 0xAA));
        const TBitmap source = solidBitmap(3, 2, makeColor(0x55, 0xF0, 0x3C));
        destination.Canvas()->CopyMode = c.mode;
        destination.Canvas()->CopyRect({1, 0, 2, 2}, *source.Canvas(), {1, 0, 2, 2});
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(destination.pixel(1, y), c.expected) << c.name;
            EXPECT_EQ(destination.pixel(0, y), makeColor(0x0F, 0x33, 0xAA)) << c.name;
            EXPECT_EQ(destination.pixel(2, y), makeColor(0x0F, 0x33, 0xAA)) << c.name;
        }
    }
}

TEST(CopyRect, ModeStartsAsSourceCopyAndStaysUntilChanged)
{
    TBitmap destination = solidBitmap(2, 1, clBlack);
    const TBitmap source = solidBitmap(2, 1, makeColor(1, 2, 3));
    EXPECT_EQ(destination.Canvas()->CopyMode, SRCCOPY);
    destination.Canvas()->CopyMode = DSTINVERT;
    destination.Canvas()->CopyRect({0, 0, 1, 1}, *source.Canvas(), {0, 0, 1, 1});
    destination.Canvas()->CopyRect({1, 0, 2, 1}, *source.Canvas(), {1, 0, 2, 1});
    EXPECT_EQ(destination.pixel(0, 0), clWhite);
    EXPECT_EQ(destination.pixel(1, 0), clWhite);
}

// Rectangles that reach past the destination, the source, or both, on every side.
TEST(CopyRect, TouchesOnlyPixelsInsideBothSurfaces)
{
    const std::pair<TRect, TRect> rectangles[] = {
        {{-2, -1, 2, 2}, {0, 0, 4, 3}},   // past the destination's top-left
        {{0, 0, 4, 4}, {-1, -2, 3, 2}},   // past the source's top-left
        {{3, 2, 8, 7}, {0, 0, 5, 5}},     // past the destination's bottom-right
        {{0, 0, 5, 5}, {2, 3, 7, 8}},     // past the source's bottom-right
        {{-3, 2, 3, 6}, {1, -2, 7, 2}},   // past each on different sides
        {{-9, -9, 9, 9}, {-9, -9, 9, 9}}, // larger than both
        {{10, 0, 12, 2}, {0, 0, 2, 2}},   // wholly outside the destination
        {{0, 0, 2, 2}, {0, 10, 2, 12}},   // wholly outside the source
        {{1, 1, 1, 3}, {1, 1, 1, 3}},     // empty
    };
    const TBitmap before = patternBitmap(6, 5);
    const TBitmap source = patternBitmap(4, 7);
    for (const ModeCase& c : modeCases) {
        for (const auto& [d, s] : rectangles) {
            TBitmap destination = before;
            destination.Canvas()->CopyMode = c.mode;
            destination.Canvas()->CopyRect(d, *source.Canvas(), s);
            EXPECT_TRUE(destination == expectedCopy(before, d, source, s, c.rule))
                << c.name << " (" << d.Left << ", " << d.Top << ") from (" << s.Left << ", "
                << s.Top << ")";
        }
    }
}

// A surface copied onto itself reads every source pixel before any is overwritten.
TEST(CopyRect, OverlappingRectanglesOnOneSurfaceCombineAsIfApart)
{
    const std::pair<TRect, TRect> rectangles[] = {
        {{1, 1, 6, 5}, {0, 0, 5, 4}},  // down and right
        {{0, 0, 5, 4}, {1, 1, 6, 5}},  // up and left
        {{0, 2, 7, 5}, {0, 0, 7, 3}},  // rows down
        {{2, 0, 7, 5}, {0, 0, 5, 5}},  // columns right
        {{-1, 0, 6, 5}, {0, 0, 7, 5}}, // clipped too
    };
    const TBitmap before = patternBitmap(7, 6);
    for (const ModeCase& c : modeCases) {
        for (const auto& [d, s] : rectangles) {
            TBitmap surface = before;
            surface.Canvas()->CopyMode = c.mode;
            surface.Canvas()->CopyRect(d, *surface.Canvas(), s);
            EXPECT_TRUE(surface == expectedCopy(before, d, before, s, c.rule))
                << c.name << " (" << d.Left << ", " << d.Top << ") from (" << s.Left << ", "
                << s.Top << ")";
        }
    }
}

} // namespace
} // namespace quoralis::test
