// StretchBlt scales by nearest neighbour: whole rows and columns are dropped or repeated, and no
// colour is blended.
#include "raster/TBitmap.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace quoralis::test {
namespace {

TBitmap stretched(const TBitmap& source, const TRect& sourceRect, int width, int height)
{
    TBitmap destination(width, height);
    SetStretchBltMode(*destination.Canvas(), COLORONCOLOR);
    StretchBlt(*destination.Canvas(), {0, 0, width, height}, *source.Canvas(), sourceRect);
    return destination;
}

TBitmap stretched(const TBitmap& source, int width, int height)
{
    return stretched(source, {0, 0, source.Width(), source.Height()}, width, height);
}

// Every pixel a colour of its own: red is the column, green the row.
TBitmap uniqueBitmap(int width, int height)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, makeColor(x, y, 0x5A));
    return bitmap;
}

struct Mapping {
    std::vector<int> column; // source column of each destination column
    std::vector<int> row;    // source row of each destination row
};

// Finds the one source column and row that each destination column and row shows, failing the
// test when a pixel is not exactly the pixel at that column and row.
Mapping nearestNeighbourMapping(const TBitmap& source, const TRect& from, const TBitmap& result)
{
    // The first row and column name the mapping; the rest must agree with it.
    std::map<TColor, std::pair<int, int>> where;
    for (int y = from.Top; y < from.Bottom; ++y)
        for (int x = from.Left; x < from.Right; ++x)
            where.emplace(source.pixel(x, y), std::pair{x, y});
    Mapping mapping;
    for (int x = 0; x < result.Width(); ++x) {
        const auto found = where.find(result.pixel(x, 0));
        EXPECT_NE(found, where.end()) << "colour not in the source at column " << x;
        mapping.column.push_back(found == where.end() ? -1 : found->second.first);
    }
    for (int y = 0; y < result.Height(); ++y) {
        const auto found = where.find(result.pixel(0, y));
        EXPECT_NE(found, where.end()) << "colour not in the source at row " << y;
        mapping.row.push_back(found == where.end() ? -1 : found->second.second);
    }
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const int column = mapping.column[std::size_t(x)], row = mapping.row[std::size_t(y)];
            if (column >= 0 && row >= 0) {
                EXPECT_EQ(result.pixel(x, y), source.pixel(column, row)) << x << ", " << y;
            }
        }
    }
    return mapping;
}

// Each source index from `first` to `last` appears in order, as a run of `low` or `low + 1`
// repeats when growing, or at most once when shrinking.
void expectEvenRuns(const std::vector<int>& mapped, int first, int last, const char* what)
{
    const int sourceCount = last - first;
    const int count = int(mapped.size());
    for (std::size_t i = 1; i < mapped.size(); ++i)
        EXPECT_LE(mapped[i - 1], mapped[i]) << what << " out of order at " << i;
    std::map<int, int> repeats;
    for (int index : mapped)
        ++repeats[index];
    for (const auto& [index, times] : repeats) {
        EXPECT_GE(index, first) << what;
        EXPECT_LT(index, last) << what;
        if (count >= sourceCount) {
            EXPECT_GE(times, count / sourceCount) << what << " " << index;
            EXPECT_LE(times, count / sourceCount + 1) << what << " " << index;
        } else {
            EXPECT_EQ(times, 1) << what << " " << index;
        }
    }
    if (count >= sourceCount) {
        EXPECT_EQ(int(repeats.size()), sourceCount) << what << ": a source line was dropped";
    }
}

TEST(StretchBlt, EqualSizesMakeAPlainCopy)
{
    const TBitmap source = uniqueBitmap(7, 5);
    EXPECT_TRUE(stretched(source, 7, 5) == source);
}

TEST(StretchBlt, DoublingRepeatsEachPixelTwice)
{
    const TBitmap source = uniqueBitmap(5, 3);
    const TBitmap result = stretched(source, 10, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(result.pixel(x, y), source.pixel(x / 2, y / 2)) << x << ", " << y;
}

TEST(StretchBlt, AnyRatioRepeatsOrDropsWholeRowsAndColumns)
{
    const TBitmap source = uniqueBitmap(7, 5);
    const TRect whole{0, 0, 7, 5};
    const std::pair<int, int> sizes[] = {{13, 4}, {3, 11}, {20, 20}, {2, 2},
                                         {1, 1},  {7, 9},  {6, 5}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const Mapping mapping =
            nearestNeighbourMapping(source, whole, stretched(source, width, height));
        expectEvenRuns(mapping.column, 0, 7, "columns");
        expectEvenRuns(mapping.row, 0, 5, "rows");
    }
}

// The road of a fitted photo: a centre crop of a larger surface scaled to the stamp.
TEST(StretchBlt, SourceRectangleLimitsThePixelsUsed)
{
    const TBitmap source = uniqueBitmap(40, 30);
    const TRect crop{6, 4, 33, 27};
    for (const auto& [width, height] : {std::pair{58, 33}, {17, 9}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const Mapping mapping =
            nearestNeighbourMapping(source, crop, stretched(source, crop, width, height));
        expectEvenRuns(mapping.column, crop.Left, crop.Right, "columns");
        expectEvenRuns(mapping.row, crop.Top, crop.Bottom, "rows");
    }
}

} // namespace
} // namespace quoralis::test
