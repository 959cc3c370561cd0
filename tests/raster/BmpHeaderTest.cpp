// The BMP reader's header checks: headers that make no sense are refused, and pictures over
// the limits are refused from the header alone.
#include "raster/AppError.h"
#include "tests/raster/BmpFileBuilder.h"
#include "tests/raster/BmpTestSupport.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace quoralis::test {
namespace {

// Drops the decoded picture and keeps only the text errorOf reports. Tests compare it with an
// AppError message, so a refusal carrying a different message fails too.
QString decodeError(const QByteArray& bytes)
{
    return errorOf([&] { decodeBmp(bytes); });
}

// Two 24-bit pixels take 6 bytes and pad to 8, so the pixel data is 16 bytes and this file ends at
// 14 + 40 + 16 = 70. An offset of exactly 70 is refused because no pixel byte is left.
BmpFileBuilder rgb24()
{
    BmpFileBuilder b;
    b.pixels = BmpFileBuilder::packRows({{0x112233, 0x445566}, {0x778899, 0xAABBCC}}, 24);
    return b;
}

// The two 4-byte colour entries run from byte 54 to 62, so the table's pixel offset of 58 points
// at the second entry.
BmpFileBuilder indexed8()
{
    BmpFileBuilder b;
    b.bitCount = 8;
    b.colorsUsed = 2;
    b.palette = makePalette(2);
    b.pixels = BmpFileBuilder::packRows({{0, 1}, {1, 0}}, 8);
    return b;
}

BmpFileBuilder bitfields16(std::vector<std::uint32_t> masks)
{
    BmpFileBuilder b;
    b.bitCount = 16;
    b.compression = 3;
    b.masks = std::move(masks);
    b.pixels = BmpFileBuilder::packRows({{0xFFFF, 0}, {0, 0xFFFF}}, 16);
    return b;
}

// The builder comes by value, so the change lands on a copy; it must run before build() turns the
// fields into bytes.
QByteArray with(BmpFileBuilder b, const std::function<void(BmpFileBuilder&)>& change)
{
    change(b);
    return b.build();
}

// The table keeps the first 14, 30 or 54 bytes: the end of the file header, a point inside the
// 40-byte information header, and the end of both.
QByteArray suiteFile(const char* name)
{
    return readFile(corpusPath(QStringLiteral("bmpsuite/g/") + QLatin1String(name)));
}

struct HostileFile {
    const char* name;
    // A function rather than stored bytes, so a file is read or built only when its test runs, not
    // while the table is initialised.
    std::function<QByteArray()> bytes;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in HostileFile's
// namespace. Failures then show the name instead of a dump of the struct.
void PrintTo(const HostileFile& f, std::ostream* out)
{
    *out << f.name;
}

const HostileFile hostileFiles[] = {
    {"empty file", [] { return QByteArray(); }},
    {"BM only", [] { return QByteArray("BM"); }},
    {"cut after the file header", [] { return suiteFile("rgb24.bmp").left(14); }},
    {"cut inside the information header", [] { return suiteFile("rgb24.bmp").left(30); }},
    {"cut after the headers", [] { return suiteFile("rgb24.bmp").left(54); }},
    {"magic BA", [] { return with(rgb24(), [](auto& b) { b.magic[1] = 'A'; }); }},
    {"magic MB", [] { return with(rgb24(), [](auto& b) { b.magic[0] = 'M', b.magic[1] = 'B'; }); }},
    {"header size 0", [] { return with(rgb24(), [](auto& b) { b.headerSize = 0; }); }},
    {"header size 11", [] { return with(rgb24(), [](auto& b) { b.headerSize = 11; }); }},
    {"header size 41", [] { return with(rgb24(), [](auto& b) { b.headerSize = 41; }); }},
    {"header size 4 GB", [] { return with(rgb24(), [](auto& b) { b.headerSize = 0xFFFFFFFF; }); }},
    {"planes 0", [] { return with(rgb24(), [](auto& b) { b.planes = 0; }); }},
    {"planes 2", [] { return with(rgb24(), [](auto& b) { b.planes = 2; }); }},
    {"0 bits per pixel", [] { return with(rgb24(), [](auto& b) { b.bitCount = 0; }); }},
    {"3 bits per pixel", [] { return with(indexed8(), [](auto& b) { b.bitCount = 3; }); }},
    {"64 bits per pixel", [] { return with(rgb24(), [](auto& b) { b.bitCount = 64; }); }},
    {"RLE8 at 24 bits", [] { return with(rgb24(), [](auto& b) { b.compression = 1; }); }},
    {"RLE4 at 8 bits", [] { return with(indexed8(), [](auto& b) { b.compression = 2; }); }},
    {"RLE8 at 4 bits",
     [] { return with(indexed8(), [](auto& b) { b.bitCount = 4, b.compression = 1; }); }},
    {"bit fields at 24 bits",
     [] {
         return with(rgb24(), [](auto& b) {
             b.compression = 3, b.masks = {0xFF0000, 0xFF00, 0xFF};
         });
     }},
    {"bit fields at 8 bits", [] { return with(indexed8(), [](auto& b) { b.compression = 3; }); }},
    {"JPEG inside", [] { return with(rgb24(), [](auto& b) { b.compression = 4; }); }},
    {"PNG inside", [] { return with(rgb24(), [](auto& b) { b.compression = 5; }); }},
    {"CMYK", [] { return with(rgb24(), [](auto& b) { b.compression = 11; }); }},
    {"compression 2^32-1",
     [] { return with(rgb24(), [](auto& b) { b.compression = 0xFFFFFFFF; }); }},
    {"OS/2 Huffman",
     [] {
         // Compression codes depend on the header: with the 64-byte OS/2 header, 3 is Huffman and
         // 4 is RLE24, while with the 40-byte header they are bit fields and JPEG.
         return with(indexed8(),
                     [](auto& b) { b.headerSize = 64, b.bitCount = 1, b.compression = 3; });
     }},
    {"OS/2 RLE24 at 8 bits",
     [] { return with(indexed8(), [](auto& b) { b.headerSize = 64, b.compression = 4; }); }},
    {"width 0", [] { return with(rgb24(), [](auto& b) { b.width = 0; }); }},
    {"width -1", [] { return with(rgb24(), [](auto& b) { b.width = -1; }); }},
    {"width INT_MIN", [] { return with(rgb24(), [](auto& b) { b.width = INT_MIN; }); }},
    {"height 0", [] { return with(rgb24(), [](auto& b) { b.height = 0; }); }},
    {"height INT_MIN", [] { return with(rgb24(), [](auto& b) { b.height = INT_MIN; }); }},
    {"OS/2 1.x width 0",
     [] { return with(indexed8(), [](auto& b) { b.headerSize = 12, b.width = 0; }); }},
    {"top-down RLE8",
     [] {
         return with(indexed8(), [](auto& b) {
             // Height -2 keeps two rows and only flips their order. The data is the end-of-bitmap
             // pair 0, 1; its length is given because the text would otherwise stop at the leading
             // zero byte.
             b.compression = 1, b.height = -2, b.pixels = QByteArray("\0\1", 2);
         });
     }},
    {"pixel offset 0", [] { return with(rgb24(), [](auto& b) { b.pixelOffset = 0; }); }},
    {"pixel offset in the file header",
     [] { return with(rgb24(), [](auto& b) { b.pixelOffset = 13; }); }},
    {"pixel offset in the information header",
     [] { return with(rgb24(), [](auto& b) { b.pixelOffset = 53; }); }},
    {"pixel offset in the masks",
     [] {
         // Three 4-byte masks fill bytes 54 to 65, so 60 lies inside the second.
         return with(bitfields16({0xF800, 0x7E0, 0x1F}), [](auto& b) { b.pixelOffset = 60; });
     }},
    {"pixel offset in the colour table",
     [] { return with(indexed8(), [](auto& b) { b.pixelOffset = 58; }); }},
    {"pixel offset at the end",
     [] { return with(rgb24(), [](auto& b) { b.pixelOffset = 54 + 16; }); }},
    {"pixel offset past the end",
     [] { return with(rgb24(), [](auto& b) { b.pixelOffset = 1000; }); }},
    {"pixel offset 2^32-1",
     [] { return with(rgb24(), [](auto& b) { b.pixelOffset = 0xFFFFFFFF; }); }},
    {"257 colours at 8 bits", [] { return with(indexed8(), [](auto& b) { b.colorsUsed = 257; }); }},
    {"3 colours at 1 bit",
     [] { return with(indexed8(), [](auto& b) { b.bitCount = 1, b.colorsUsed = 3; }); }},
    {"2^32-1 colours at 8 bits",
     [] { return with(indexed8(), [](auto& b) { b.colorsUsed = 0xFFFFFFFF; }); }},
    {"2^32-1 colours at 24 bits",
     [] { return with(rgb24(), [](auto& b) { b.colorsUsed = 0xFFFFFFFF; }); }},
    {"indexed with no colour table",
     [] { return with(indexed8(), [](auto& b) { b.colorsUsed = 0, b.palette.clear(); }); }},
    {"red mask zero",
     [] {
         return bitfields16({0, 0x7E0, 0x1F}).build();
     }},
    {"all masks zero",
     [] {
         return bitfields16({0, 0, 0}).build();
     }},
    {"red and green overlap",
     [] {
         // 0xFC00 covers bits 10 to 15 and 0x7E0 bits 5 to 10, so both claim bit 10.
         return bitfields16({0xFC00, 0x7E0, 0x1F}).build();
     }},
    {"green not one run of bits",
     [] {
         // 0x5E0 has bits 5 to 8 and bit 10, with a gap at bit 9.
         return bitfields16({0xF800, 0x5E0, 0x1F}).build();
     }},
    {"red past 16 bits",
     [] {
         return bitfields16({0x1F800, 0x7E0, 0x1F}).build();
     }},
    {"all-ones masks",
     [] {
         return bitfields16({0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}).build();
     }},
    {"alpha overlaps blue",
     [] {
         // 0x3F covers blue's bits 0 to 4 and also green's bit 5. The 124-byte header has an alpha
         // mask field, so the fourth mask counts.
         return with(bitfields16({0xF800, 0x7E0, 0x1F, 0x3F}), [](auto& b) { b.headerSize = 124; });
     }},
    {"masks cut off", [] { return bitfields16({0xF800}).build().left(60); }},
};

class BmpHostileHeader : public testing::TestWithParam<HostileFile> {};

TEST_P(BmpHostileHeader, IsNotAValidBitmap)
{
    // One message serves for every row. A width or height of INT_MIN must therefore be refused as
    // invalid, not reported as too large.
    EXPECT_EQ(decodeError(GetParam().bytes()), AppError::bitmapNotValid().message());
}

INSTANTIATE_TEST_SUITE_P(Table, BmpHostileHeader, testing::ValuesIn(hostileFiles));

TEST(BmpLimits, RefusesPicturesOverTheLimitsFromTheHeaderAlone)
{
    struct Claim {
        std::int64_t width, height;
        int bitCount;
        std::uint32_t compression;
    };
    const Claim claims[] = {
        {30000, 30000, 24, 0},                     // 900 MP in a file of a few bytes
        {65501, 1, 24, 0},                         // one side too long
        {1, 65501, 24, 0},     {1, -65501, 24, 0}, // top-down
        {20000, 10001, 24, 0},                     // just over 200 MP
        {16384, 16384, 1, 0},                      // small as bits, large as a surface
        {16000, 16000, 8, 1},                      // a run-length bomb
        {INT_MAX, 1, 24, 0},   {1, INT_MAX, 24, 0},
        {1 << 30, 1, 32, 0}, // the row size overflows 32 bits
    };
    // Eight pixel bytes are far too few for these sizes, yet a short file is otherwise decoded
    // with the rest black. The refusal must therefore come from the declared size.
    for (const Claim& c : claims) {
        BmpFileBuilder b;
        b.width = c.width;
        b.height = c.height;
        b.bitCount = std::uint16_t(c.bitCount);
        b.compression = c.compression;
        // An indexed file without a colour table is refused as invalid, which would hide the size
        // check.
        if (c.bitCount <= 8)
            b.palette = makePalette(2), b.colorsUsed = 2;
        b.pixels = QByteArray(8, '\0');
        // The message gives the height without its sign, so -65501 is reported as 65501.
        EXPECT_EQ(decodeError(b.build()),
                  AppError::pictureTooLarge(c.width, std::abs(c.height)).message())
            << c.width << "x" << c.height;
    }
}

TEST(BmpLimits, AcceptsTheLongestSide)
{
    BmpFileBuilder b = indexed8();
    b.width = 65500;
    b.height = 1;
    // 65500 is a multiple of 4, so one row of single-byte indices needs no padding. One pixel more
    // is refused above.
    b.pixels = QByteArray(65500, '\1');
    const TBitmap bitmap = decodeBmp(b.build());
    ASSERT_EQ(bitmap.Width(), 65500);
    EXPECT_EQ(bitmap.pixel(65499, 0), paletteColor(1));
}

// Each hostile file differs from one of these in one field only.
TEST(BmpHostileHeader, StartFromValidFiles)
{
    // Guards the table: if a base file were itself refused, the rows built on it would pass
    // without testing their change.
    for (const BmpFileBuilder& b : {rgb24(), indexed8(), bitfields16({0xF800, 0x7E0, 0x1F})})
        EXPECT_EQ(decodeBmp(b.build()).Width(), 2);
}

} // namespace
} // namespace quoralis::test
