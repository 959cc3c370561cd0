// TBmpToJpeg writes what cjpeg writes for the same pixels, in the stamp file's layout, and
// replaces the target file whole or not at all.
#include "convert/TBmpToJpeg.h"
#include "raster/AppError.h"
#include "raster/BmpEncoder.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

namespace quoralis::test {
namespace {

class BmpToJpegTest : public testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Runs Execute; returns the error message, "" on success.
    QString execute(const TBitmap& bitmap, const QString& jpegPath)
    {
        // A fresh encoder for each call keeps one run's settings out of the next. It holds only a
        // pointer to the bitmap, which has to outlive Execute.
        TBmpToJpeg encoder;
        encoder.Image = &bitmap;
        encoder.JpegFile = jpegPath;
        return errorOf([&] { encoder.Execute(); });
    }

    // Hidden files are listed too, so a temporary file left behind under a dot name would also
    // show up.
    QStringList filesInFolder() const
    {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_folder;
};

TEST_F(BmpToJpegTest, SameBytesAsCjpeg)
{
    // The sizes cover edges that do not fill a block. With colour halved both ways a coding unit
    // is 16x16 pixels, so 17x9 needs two units across and one down, and 580x330 needs 37 by 21,
    // the last ones filled only in part.
    for (const QSize size :
         {QSize(1, 1), QSize(2, 2), QSize(17, 9), QSize(333, 77), QSize(580, 330)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const TBitmap bitmap = patternBitmap(size.width(), size.height());
        writeFile(path("in.bmp"), BmpEncoder::encode(bitmap));
        // The switches have to match the encoder's own settings, since the comparison is byte for
        // byte: quality 90, the floating-point transform and baseline tables.
        ASSERT_TRUE(runTool("cjpeg", {"-quality", "90", "-dct", "float", "-baseline", "-outfile",
                                      path("cjpeg.jpg"), path("in.bmp")}));
        EXPECT_EQ(TBmpToJpeg::encode(bitmap), readFile(path("cjpeg.jpg")));
    }
}

// ITU-T T.81 Annex K's tables, rows of the 8x8 block top to bottom.
constexpr std::array<int, 64> annexKLuminance{
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> annexKChrominance{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Where the n-th value of a DQT segment sits in the block.
constexpr std::array<int, 64> zigzag{
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// A DQT payload: the table number, then the Annex K table scaled to 20 % for quality 90.
QByteArray quality90Table(int number, const std::array<int, 64>& natural)
{
    // The payload is 65 bytes: the table number, then 64 values in zigzag order, rounded to the
    // nearest whole number. For luminance the first entry, 16, gives (320 + 50) / 100 = 3. The
    // third value comes from block position 8, which holds 12, and gives 290 / 100 = 2.
    QByteArray payload(1, char(number));
    for (int n : zigzag)
        payload.append(char(std::clamp((natural[n] * 20 + 50) / 100, 1, 255)));
    return payload;
}

TEST_F(BmpToJpegTest, StampLayout)
{
    const QByteArray file = TBmpToJpeg::encode(patternBitmap(580, 330));
    EXPECT_EQ(file.left(20).toHex(' '),
              "ff d8 ff e0 00 10 4a 46 49 46 00 01 01 00 00 01 00 01 00 00")
        << "JFIF 1.01, no density units, density 1x1, no thumbnail";
    EXPECT_TRUE(file.endsWith("\xFF\xD9"));

    // Splitting the file into segments lets their order and number be checked first, and the
    // contents by index afterwards.
    const std::vector<JpegSegment> segments = jpegSegments(file);
    std::vector<int> markers;
    for (const JpegSegment& s : segments)
        markers.push_back(s.marker);
    // SOI, APP0, DQT x2, SOF0, DHT x4, SOS, EOI: no restart interval, no Adobe marker.
    EXPECT_EQ(markers,
              (std::vector<int>{0xD8, 0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4, 0xDA, 0xD9}));
    // The checks below index up to segment 9, so a wrong count has to end the test here.
    ASSERT_EQ(segments.size(), 11u);
    EXPECT_EQ(segments[2].payload, quality90Table(0, annexKLuminance));
    EXPECT_EQ(segments[3].payload, quality90Table(1, annexKChrominance));
    // The height comes before the width, high byte first: 01 4a is 330 and 02 44 is 580.
    EXPECT_EQ(segments[4].payload.toHex(' '), "08 01 4a 02 44 03 01 22 00 02 11 01 03 11 01")
        << "8 bits, 330 lines of 580, Y 2x2 table 0, Cb and Cr 1x1 table 1";
    // The first byte of a Huffman table has its class in the high half, 0 for DC and 1 for AC, and
    // its number in the low half, so 0x11 is AC table 1.
    for (int i = 0; i < 4; ++i) // DC 0, AC 0, DC 1, AC 1
        EXPECT_EQ(segments[5 + i].payload[0], char(std::array{0x00, 0x10, 0x01, 0x11}[i]));
    // Component 1 uses tables 0, and components 2 and 3 use tables 1 for both DC and AC. The end,
    // 00 3f 00, covers coefficients 0 to 63 in one pass, as a baseline scan must.
    EXPECT_EQ(segments[9].payload.toHex(' '), "03 01 00 02 11 03 11 00 3f 00")
        << "one interleaved scan of all three components";
}

TEST_F(BmpToJpegTest, EncodingIsRepeatable)
{
    const TBitmap bitmap = patternBitmap(580, 330);
    // Repeats the encoding first in memory and then through Execute under two names, so anything
    // that varied with the run or the file name would show.
    EXPECT_EQ(TBmpToJpeg::encode(bitmap), TBmpToJpeg::encode(bitmap));
    ASSERT_EQ(execute(bitmap, path("a.jpg")), "");
    ASSERT_EQ(execute(bitmap, path("b.jpg")), "");
    EXPECT_EQ(readFile(path("a.jpg")), readFile(path("b.jpg")));
}

TEST_F(BmpToJpegTest, ABitmapWithoutPixelsGivesAnEmptyFile)
{
    // Both a default bitmap and one with a height but no width count as having no pixels, and
    // encode returns no bytes instead of an error.
    EXPECT_TRUE(TBmpToJpeg::encode(TBitmap()).isEmpty());
    EXPECT_TRUE(TBmpToJpeg::encode(TBitmap(0, 5)).isEmpty());
    // The file starts with three bytes in it, so a size of 0 shows that the old content is gone.
    // Execute reports success for an empty picture.
    writeFile(path("stamp.jpg"), "old");
    ASSERT_EQ(execute(TBitmap(7, 0), path("stamp.jpg")), "");
    EXPECT_EQ(QFileInfo(path("stamp.jpg")).size(), 0);
}

TEST_F(BmpToJpegTest, ExecuteReplacesAnExistingFileWhole)
{
    // The long run of x would remain as a tail if shorter new bytes were written over the old ones
    // without cutting the file.
    writeFile(path("stamp.jpg"), QByteArray(500000, 'x'));
    const TBitmap bitmap = patternBitmap(580, 330);
    ASSERT_EQ(execute(bitmap, path("stamp.jpg")), "");
    EXPECT_EQ(readFile(path("stamp.jpg")), TBmpToJpeg::encode(bitmap));
    EXPECT_EQ(filesInFolder(), QStringList{"stamp.jpg"});
}

TEST_F(BmpToJpegTest, FailuresLeaveTheOldFileAndNoTemporaryFile)
{
    const QByteArray old("the old stamp");
    // The old content has to survive an encoding error, so the target may be touched only after
    // the encoding has succeeded.
    writeFile(path("stamp.jpg"), old);
    // libjpeg takes no picture wider than 65,500 pixels.
    EXPECT_EQ(execute(TBitmap(65501, 1), path("stamp.jpg")), "JPEG error #41");
    EXPECT_EQ(readFile(path("stamp.jpg")), old);

    const TBitmap bitmap = patternBitmap(8, 8);
    // One target lies in a folder that does not exist and the other is itself a folder. Both must
    // give the same message with the path in it, and the listing afterwards must show only the old
    // stamp.
    for (const QString& target : {path("missing folder/stamp.jpg"), m_folder.path()})
        EXPECT_EQ(execute(bitmap, target), "Cannot create file " + target);
    EXPECT_EQ(filesInFolder(), QStringList{"stamp.jpg"});
}

} // namespace
} // namespace quoralis::test
