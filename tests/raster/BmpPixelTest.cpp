// The BMP reader's pixels: every layout, damaged pixel data, and the file road's banded reads.
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/BmpEncoder.h"
#include "tests/raster/BmpFileBuilder.h"
#include "tests/raster/BmpTestSupport.h"
#include "tests/support/TestData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// The four table entries cover indices 0 to 3, the only ones the run-length data below uses. A
// case can switch to RLE4 by changing the depth and compression afterwards.
BmpFileBuilder rle8(QByteArray data, int width = 2, int height = 2)
{
    BmpFileBuilder b;
    b.width = width;
    b.height = height;
    b.bitCount = 8;
    b.compression = 1;
    b.colorsUsed = 4;
    b.palette = makePalette(4);
    b.pixels = std::move(data);
    return b;
}

// Every indexed depth, bottom-up and top-down, with an odd width so rows end inside a byte.
TEST(BmpPixels, IndexedDepthsReadTheirColourTable)
{
    for (const int bits : {1, 2, 4, 8}) {
        for (const bool topDown : {false, true}) {
            const int width = 5, height = 3, colors = 1 << bits;
            // Rows are listed in file order. The factors 3 and 7 are odd, so neighbours across and
            // down have different indices at each depth and a shifted pixel or row is caught.
            std::vector<std::vector<std::uint32_t>> rows(height);
            for (int row = 0; row < height; ++row)
                for (int x = 0; x < width; ++x)
                    rows[std::size_t(row)].push_back(std::uint32_t((x * 3 + row * 7) % colors));
            BmpFileBuilder b;
            b.width = width;
            b.height = topDown ? -height : height;
            b.bitCount = std::uint16_t(bits);
            b.palette = makePalette(colors);
            b.pixels = BmpFileBuilder::packRows(rows, bits);
            const TBitmap bitmap = decodeBmp(b.build());
            for (int row = 0; row < height; ++row) {
                // A positive height stores the bottom row first: with 3 rows, file row 0 is y = 2.
                // A negative height makes it y = 0.
                const int y = topDown ? row : height - 1 - row;
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(bitmap.pixel(x, y),
                              paletteColor(int(rows[std::size_t(row)][std::size_t(x)])))
                        << bits << " bits, top-down " << topDown << ", at " << x << ", " << y;
            }
        }
    }
}

TEST(BmpPixels, IndicesPastTheColourTableReadBlack)
{
    BmpFileBuilder b;
    b.bitCount = 8;
    b.colorsUsed = 2;
    b.palette = makePalette(2);
    // The first packed row is the bottom one, so 1, 2 is checked at y = 1. Index 2 is the first
    // past the two entries and 255 the largest a byte can hold.
    b.pixels = BmpFileBuilder::packRows({{1, 2}, {255, 0}}, 8);
    const TBitmap bitmap = decodeBmp(b.build());
    EXPECT_EQ(bitmap.pixel(0, 1), paletteColor(1));
    EXPECT_EQ(bitmap.pixel(1, 1), clBlack);
    EXPECT_EQ(bitmap.pixel(0, 0), clBlack);
    EXPECT_EQ(bitmap.pixel(1, 0), paletteColor(0));
}

// Channels of any width scale to 0..255 by rounding, so a full channel is 255.
TEST(BmpPixels, BitFieldChannelsScaleToEightBits)
{
    struct Case {
        int bitCount;
        std::uint32_t compression;
        std::vector<std::uint32_t> masks;
        std::uint32_t pixel;
        TColor expected;
    };
    // A value v in a channel of n bits becomes v * 255 / (2^n - 1), rounded. In 5-6-5, 0x8410
    // holds 16, 32 and 16: 16 * 255 / 31 = 131.6 gives 132, and 32 * 255 / 63 = 129.5 gives 130.
    // The 18-bit green is 131072 of 262143, just over a half, so 127.5005 rounds up to 128.
    const Case cases[] = {
        {16, 0, {}, 0x7FFF, clWhite},                  // 5-5-5 by default
        {16, 0, {}, 0x8000, clBlack},                  // the unused bit
        {16, 0, {}, 0x4210, makeColor(132, 132, 132)}, // 16 of 31
        {16, 3, {0xF800, 0x7E0, 0x1F}, 0x8410, makeColor(132, 130, 132)},
        {16, 3, {0x30, 0xE, 0x1}, 0x3F, clWhite},              // 2, 3 and 1 bits
        {16, 3, {0x30, 0xE, 0x1}, 0x14, makeColor(85, 73, 0)}, // 1 of 3, 2 of 7
        {32, 0, {}, 0xAABBCCDD, makeColor(0xBB, 0xCC, 0xDD)},  // top byte unused
        {32, 3, {0xFF, 0xFF00, 0xFF0000}, 0x00332211, makeColor(0x11, 0x22, 0x33)},
        {32, 3, {0x3FF00000, 0xFFC00, 0x3FF}, 512u << 20 | 1023u << 10, makeColor(128, 255, 0)},
        {32, 3, {0xFE000000, 0x1FFFF80, 0x7F}, 1u << 24, makeColor(0, 128, 0)}, // 18-bit green
    };
    for (const Case& c : cases) {
        BmpFileBuilder b;
        b.width = 1;
        b.height = 1;
        b.bitCount = std::uint16_t(c.bitCount);
        b.compression = c.compression;
        b.masks = c.masks;
        b.pixels = BmpFileBuilder::packRows({{c.pixel}}, c.bitCount);
        EXPECT_EQ(decodeBmp(b.build()).pixel(0, 0), c.expected) << std::hex << c.pixel;
    }
}

// Taking int lets a list hold values above 127, such as 200, without a narrowing error where char
// is signed; the cast keeps the byte's bits.
QByteArray rle(std::initializer_list<int> bytes)
{
    QByteArray data;
    for (int byte : bytes)
        data.append(char(byte));
    return data;
}

// Run-length data, damaged or not: each expected row lists colour-table indices top row first,
// with -1 for a pixel left black.
TEST(BmpRunLengths, ExpandRunsAndKeepMalformedOnesInsideTheSurface)
{
    struct Case {
        const char* name;
        int bitCount;
        QByteArray data;
        std::vector<std::vector<int>> rows;
    };
    // A pair is a count and an index. After a zero count, 0 ends the line, 1 ends the bitmap, 2
    // moves right and up by the next two bytes, and 3 or more copies that many literal indices,
    // padded to an even byte count. Data starts at the bottom row: in the first case 2, 1 fills
    // two bottom pixels, 0, 0 moves up, and 1, 2, 1, 3 sets two top ones. Pixels past the row's
    // end are dropped, not wrapped, so after the delta of 200, 1, 2 vanishes and 1, 3 lands at the
    // top left.
    const Case cases[] = {
        {"runs and end of line", 8, rle({2, 1, 0, 0, 1, 2, 1, 3, 0, 1}), {{2, 3, -1}, {1, 1, -1}}},
        {"a run past the row's end is cut",
         8,
         rle({9, 1, 0, 0, 2, 2, 0, 1}),
         {{2, 2, -1}, {1, 1, 1}}},
        {"absolute run padded to a word",
         8,
         rle({0, 3, 1, 2, 3, 0, 0, 1}),
         {{-1, -1, -1}, {1, 2, 3}}},
        {"delta skips pixels", 8, rle({0, 2, 1, 1, 1, 3, 0, 1}), {{-1, 3, -1}, {-1, -1, -1}}},
        {"delta past the top stops", 8, rle({1, 1, 0, 2, 0, 9, 1, 2}), {{-1, -1, -1}, {1, -1, -1}}},
        {"delta past the row's end",
         8,
         rle({0, 2, 200, 0, 1, 2, 0, 0, 1, 3}),
         {{3, -1, -1}, {-1, -1, -1}}},
        {"data ends inside an absolute run", 8, rle({0, 5, 1, 2}), {{-1, -1, -1}, {1, 2, -1}}},
        {"no end of bitmap", 8, rle({3, 1}), {{-1, -1, -1}, {1, 1, 1}}},
        {"absolute run past the row's end",
         8,
         rle({0, 4, 1, 2, 3, 1, 1, 2}),
         {{-1, -1, -1}, {1, 2, 3}}},
        {"RLE4 alternates nibbles",
         4,
         rle({3, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1}),
         {{3, 2, 1}, {1, 2, 1}}},
        {"RLE4 odd absolute run", 4, rle({0, 3, 0x31, 0x20, 0, 1}), {{-1, -1, -1}, {3, 1, 2}}},
    };
    for (const Case& c : cases) {
        BmpFileBuilder b = rle8(c.data, 3, 2);
        // RLE4 packs two indices a byte, high nibble first: a run of 3 with 0x12 gives 1, 2, 1.
        if (c.bitCount == 4)
            b.bitCount = 4, b.compression = 2;
        const TBitmap bitmap = decodeBmp(b.build());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const int index = c.rows[std::size_t(y)][std::size_t(x)];
                EXPECT_EQ(bitmap.pixel(x, y), index < 0 ? clBlack : paletteColor(index))
                    << c.name << " at " << x << ", " << y;
            }
    }
}

TEST(BmpRunLengths, Os2Rle24RepeatsAndCopiesPixels)
{
    BmpFileBuilder b;
    b.headerSize = 64;
    b.width = 3;
    b.height = 1;
    b.compression = 4;
    // Colours are stored blue first, so 0x30, 0x20, 0x10 reads back as rgb(0x10, 0x20, 0x30) and
    // the literal 1, 2, 3 as rgb(3, 2, 1).
    b.pixels = rle({2, 0x30, 0x20, 0x10, 0, 3, 1, 2, 3, 0, 1}); // the literal covers one pixel
    const TBitmap bitmap = decodeBmp(b.build());
    EXPECT_EQ(bitmap.pixel(0, 0), makeColor(0x10, 0x20, 0x30));
    EXPECT_EQ(bitmap.pixel(1, 0), makeColor(0x10, 0x20, 0x30));
    EXPECT_EQ(bitmap.pixel(2, 0), makeColor(3, 2, 1));
}

// A picture cut short keeps every whole pixel the file holds; the rest is black, whether read
// from memory or from the file in bands.
TEST(BmpShortFiles, KeepWholePixelsAndBlackenTheRest)
{
    QTemporaryDir folder;
    const int width = 5, height = 4;
    for (const int bits : {8, 24, 32}) {
        std::vector<std::vector<std::uint32_t>> rows(height);
        BmpFileBuilder b;
        b.width = width;
        b.height = height;
        b.bitCount = std::uint16_t(bits);
        if (bits == 8)
            b.palette = makePalette(256);
        // Adding 1 keeps the 24- and 32-bit values from being zero, so a pixel blackened by
        // mistake can't match.
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                rows[std::size_t(row)].push_back(
                    bits == 8 ? std::uint32_t(row * width + x + 1)
                              : 0x203040u * std::uint32_t(row * width + x + 1));
        b.pixels = BmpFileBuilder::packRows(rows, bits);
        const QByteArray whole = b.build();
        const int offset = int(whole.size() - b.pixels.size());
        const int rowBytes = int(b.pixels.size()) / height;
        const TBitmap full = decodeBmp(whole);
        // The cuts fall after one byte, just before and at the end of the first row, a little into
        // the second row, and 2 bytes into the last. At 24 bits a row is 15 bytes plus 1 of
        // padding, so 15 bytes still hold five whole pixels.
        for (const int kept :
             {1, rowBytes - 1, rowBytes, rowBytes + bits / 8 + 1, 3 * rowBytes + 2}) {
            const QByteArray cut = whole.left(offset + kept);
            const QString path = folder.filePath(QStringLiteral("cut.bmp"));
            writeFile(path, cut);
            for (const TBitmap& bitmap : {decodeBmp(cut), BmpDecoder::decodeFile(path)}) {
                for (int row = 0; row < height; ++row)
                    for (int x = 0; x < width; ++x) {
                        const int y = height - 1 - row;
                        // Compares the bytes needed up to the end of this pixel with those kept.
                        // At 24 bits with 20 kept, row 1 starts at 16: its first pixel ends at 19
                        // and stays, the second ends at 22 and is black.
                        const bool present = row * rowBytes + (x + 1) * bits / 8 <= kept;
                        ASSERT_EQ(bitmap.pixel(x, y), present ? full.pixel(x, y) : clBlack)
                            << bits << " bits, " << kept << " bytes, at " << x << ", " << y;
                    }
            }
        }
    }
}

TEST(BmpRoundTrip, EncodedSurfacesReadBackUnchanged)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("round.bmp"));
    // Widths 1 to 5 give every row padding; 3000 rows make the file road read several bands.
    for (const auto& [width, height] :
         {std::pair{1, 3}, {2, 2}, {3, 5}, {4, 1}, {5, 7}, {3, 3000}}) {
        const TBitmap original = patternBitmap(width, height);
        const QByteArray bytes = BmpEncoder::encode(original);
        writeFile(path, bytes);
        EXPECT_TRUE(decodeBmp(bytes) == original) << width << "x" << height;
        EXPECT_TRUE(BmpDecoder::decodeFile(path) == original) << width << "x" << height;
    }
}

TEST(BmpRoundTrip, TopDownAndConvertedRowsAcrossBands)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bands.bmp"));
    // 1,200-byte rows: more than one band of converted rows.
    const int width = 300, height = 1000;
    const TBitmap original = patternBitmap(width, height);
    for (const int bits : {24, 32}) {
        std::vector<std::vector<std::uint32_t>> rows;
        for (int y = 0; y < height; ++y) {
            rows.emplace_back();
            // Blue goes in the low byte because BMP stores a pixel little-endian, blue first; the
            // top byte of a 32-bit pixel stays zero.
            for (int x = 0; x < width; ++x)
                rows.back().push_back(std::uint32_t(blueOf(original.pixel(x, y)) |
                                                    greenOf(original.pixel(x, y)) << 8 |
                                                    redOf(original.pixel(x, y)) << 16));
        }
        BmpFileBuilder b;
        b.width = width;
        // The rows were gathered from y = 0 down, and the negative height tells the reader that
        // the first row is the top one.
        b.height = -height;
        b.bitCount = std::uint16_t(bits);
        b.pixels = BmpFileBuilder::packRows(rows, bits);
        writeFile(path, b.build());
        EXPECT_TRUE(BmpDecoder::decodeFile(path) == original) << bits;
    }
}

TEST(BmpFiles, ThatCannotBeOpenedAreReportedByName)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.bmp"));
    EXPECT_EQ(errorOf([&] { BmpDecoder::decodeFile(missing); }),
              AppError::cannotOpenFile(missing).message());
    // A folder exists but can't be read as a file, so it must give the same error as a missing
    // path, with its own path in the message.
    EXPECT_EQ(errorOf([&] { BmpDecoder::decodeFile(folder.path()); }),
              AppError::cannotOpenFile(folder.path()).message());
}
} // namespace
} // namespace quoralis::test
