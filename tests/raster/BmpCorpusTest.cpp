// The public BMP Suite: good files must match their reference pictures exactly; bad and
// questionable files are refused or decoded as each row of the tables below decides.
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "tests/raster/BmpTestSupport.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <span>

namespace quoralis::test {
namespace {

// Decides which checks a row gets. NotValid demands the exact message from both the memory and the
// file decoder, TooLarge looks for a phrase in the memory decoder's message, and Decoded compares
// pixels.
enum class Outcome { Decoded, NotValid, TooLarge };

// One row of the tables: a file, what must become of it, and the picture it must equal if there is
// one.
struct SuiteFile {
    const char* file; // under bmpsuite/
    Outcome outcome;
    // A decoded file without a reference is still checked for both decoders giving the same
    // bitmap.
    const char* reference; // picture under bmpsuite/html/ that a decoded file must equal, or null
    // Shown in the trace when a check fails; empty where the file needs no explanation.
    const char* why;
    // Rows that leave this out get 0, an exact match.
    int tolerance = 0; // how far each channel may stray from the reference
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SuiteFile. Without it, a parameter would be printed as the raw bytes of the struct.
void PrintTo(const SuiteFile& f, std::ostream* out)
{
    *out << f.file;
}

// Each of these has a reference and no tolerance. Many share one, because the same picture is
// stored in different ways: pal8.png serves the plain, run-length, top-down and OS/2 files alike.
const SuiteFile goodFiles[] = {
    {"g/pal1.bmp", Outcome::Decoded, "pal1.png", ""},
    {"g/pal1wb.bmp", Outcome::Decoded, "pal1.png", "white is the first colour"},
    {"g/pal1bg.bmp", Outcome::Decoded, "pal1bg.png", ""},
    {"g/pal4.bmp", Outcome::Decoded, "pal4.png", ""},
    {"g/pal4gs.bmp", Outcome::Decoded, "pal4gs.png", ""},
    {"g/pal4rle.bmp", Outcome::Decoded, "pal4.png", ""},
    {"g/pal8.bmp", Outcome::Decoded, "pal8.png", ""},
    {"g/pal8-0.bmp", Outcome::Decoded, "pal8.png", "zero colour count means a full table"},
    {"g/pal8gs.bmp", Outcome::Decoded, "pal8gs.png", ""},
    {"g/pal8rle.bmp", Outcome::Decoded, "pal8.png", ""},
    {"g/pal8w126.bmp", Outcome::Decoded, "pal8w126.png", "row padding"},
    {"g/pal8w125.bmp", Outcome::Decoded, "pal8w125.png", "row padding"},
    {"g/pal8w124.bmp", Outcome::Decoded, "pal8w124.png", "row padding"},
    {"g/pal8topdown.bmp", Outcome::Decoded, "pal8.png", "negative height"},
    {"g/pal8nonsquare.bmp", Outcome::Decoded, "pal8nonsquare-e.png", "pixels kept as stored"},
    {"g/pal8os2.bmp", Outcome::Decoded, "pal8.png", "OS/2 1.x header"},
    {"g/pal8v4.bmp", Outcome::Decoded, "pal8.png", ""},
    {"g/pal8v5.bmp", Outcome::Decoded, "pal8.png", ""},
    {"g/rgb16.bmp", Outcome::Decoded, "rgb16.png", "5-5-5 scaled to full white"},
    {"g/rgb16bfdef.bmp", Outcome::Decoded, "rgb16.png", ""},
    {"g/rgb16-565.bmp", Outcome::Decoded, "rgb16-565.png", ""},
    {"g/rgb16-565pal.bmp", Outcome::Decoded, "rgb16-565.png", "colour table skipped"},
    {"g/rgb24.bmp", Outcome::Decoded, "rgb24.png", ""},
    {"g/rgb24pal.bmp", Outcome::Decoded, "rgb24.png", "colour table skipped"},
    {"g/rgb32.bmp", Outcome::Decoded, "rgb24.png", ""},
    {"g/rgb32bfdef.bmp", Outcome::Decoded, "rgb24.png", ""},
    {"g/rgb32bf.bmp", Outcome::Decoded, "rgb24.png", "masks in an unusual order"},
};

// The split follows what decoding needs. A wrong density, image size or file size is ignored,
// while a wrong header size, plane count, bit count or mask is refused. Broken pixel data still
// gives a picture, and two such files, shortfile and pal8badindex, have pixel tests of their own
// further down.
const SuiteFile badFiles[] = {
    {"b/badbitcount.bmp", Outcome::NotValid, nullptr, "30000 bits per pixel"},
    {"b/badbitssize.bmp", Outcome::Decoded, "pal1.png", "the image size field is not needed"},
    {"b/baddens1.bmp", Outcome::Decoded, "pal1.png", "density is not used"},
    {"b/baddens2.bmp", Outcome::Decoded, "pal1.png", "density is not used"},
    {"b/badfilesize.bmp", Outcome::Decoded, "pal1.png", "the real file size counts"},
    {"b/badheadersize.bmp", Outcome::NotValid, nullptr, "no header has 66 bytes"},
    {"b/badpalettesize.bmp", Outcome::NotValid, nullptr, "colour count past 256"},
    {"b/badplanes.bmp", Outcome::NotValid, nullptr, "planes must be 1"},
    {"b/badrle.bmp", Outcome::Decoded, nullptr, "runs cut at the row's end"},
    {"b/badrlebis.bmp", Outcome::Decoded, nullptr, "runs cut at the row's end"},
    {"b/badrleter.bmp", Outcome::Decoded, nullptr, "runs cut at the row's end"},
    {"b/badrle4.bmp", Outcome::Decoded, nullptr, "runs cut at the row's end"},
    {"b/badrle4bis.bmp", Outcome::Decoded, nullptr, "runs cut at the row's end"},
    {"b/badrle4ter.bmp", Outcome::Decoded, nullptr, "runs cut at the row's end"},
    {"b/badwidth.bmp", Outcome::NotValid, nullptr, "negative width"},
    {"b/pal8badindex.bmp", Outcome::Decoded, nullptr, "indices past the table read black"},
    {"b/reallybig.bmp", Outcome::TooLarge, nullptr, "3000000 x 2000000"},
    {"b/rgb16-880.bmp", Outcome::NotValid, nullptr, "blue mask is zero"},
    {"b/rletopdown.bmp", Outcome::NotValid, nullptr, "run-length data cannot run top-down"},
    {"b/shortfile.bmp", Outcome::Decoded, nullptr, "missing rows black"},
};

// Files whose reading the format leaves open: whatever happens, nothing may crash.
const SuiteFile questionableFiles[] = {
    {"q/pal1huffmsb.bmp", Outcome::NotValid, nullptr, "Huffman coding"},
    {"q/pal1p1.bmp", Outcome::Decoded, "pal1p1.png", "one-colour table"},
    {"q/pal2.bmp", Outcome::Decoded, "pal2.png", "2 bits per pixel"},
    {"q/pal2color.bmp", Outcome::Decoded, "pal2color.png", "2 bits per pixel"},
    {"q/pal4rlecut.bmp", Outcome::Decoded, "pal4rlecut-b.png", "skipped pixels black"},
    {"q/pal4rletrns.bmp", Outcome::Decoded, "pal4rletrns-b.png", "skipped pixels black"},
    {"q/pal8offs.bmp", Outcome::Decoded, "pal8.png", "gap before the pixels"},
    {"q/pal8os2-hs.bmp", Outcome::Decoded, "pal8.png", ""},
    {"q/pal8os2-sz.bmp", Outcome::Decoded, "pal8.png", ""},
    {"q/pal8os2sp.bmp", Outcome::Decoded, "pal8.png", "OS/2 1.x short table"},
    {"q/pal8os2v2-16.bmp", Outcome::Decoded, "pal8.png", "16-byte OS/2 2.x header"},
    {"q/pal8os2v2-40sz.bmp", Outcome::Decoded, "pal8.png", ""},
    {"q/pal8os2v2-sz.bmp", Outcome::Decoded, "pal8.png", ""},
    {"q/pal8os2v2.bmp", Outcome::Decoded, "pal8.png", "64-byte OS/2 2.x header"},
    {"q/pal8oversizepal.bmp", Outcome::NotValid, nullptr, "300 colours for 8 bits"},
    {"q/pal8rlecut.bmp", Outcome::Decoded, "pal8rlecut-b.png", "skipped pixels black"},
    {"q/pal8rletrns.bmp", Outcome::Decoded, "pal8rletrns-b.png", "skipped pixels black"},
    {"q/rgb16-231.bmp", Outcome::Decoded, "rgb16-231.png", "narrow masks scaled"},
    {"q/rgb16-3103.bmp", Outcome::Decoded, "rgb16-3103.png", "10-bit green"},
    {"q/rgb16faketrns.bmp", Outcome::Decoded, "rgb16.png", "unused bit ignored"},
    {"q/rgb24jpeg.bmp", Outcome::NotValid, nullptr, "JPEG inside"},
    {"q/rgb24largepal.bmp", Outcome::Decoded, "rgb24.png", "colour table skipped"},
    {"q/rgb24lprof.bmp", Outcome::Decoded, "rgb24.png", "profile not used"},
    {"q/rgb24png.bmp", Outcome::NotValid, nullptr, "PNG inside"},
    {"q/rgb24prof.bmp", Outcome::Decoded, "rgb24.png", "profile not used"},
    {"q/rgb24prof2.bmp", Outcome::Decoded, nullptr, "profile not used: red and green stay swapped"},
    {"q/rgb24rle24.bmp", Outcome::Decoded, "pal8.png", "OS/2 RLE24"},
    {"q/rgb32-111110.bmp", Outcome::Decoded, "rgb24.png",
     "wide masks scaled; the suite rounded its 11-bit values its own way", 1},
    {"q/rgb32-7187.bmp", Outcome::Decoded, "rgb32-7187.png", "18-bit green"},
    {"q/rgb32-xbgr.bmp", Outcome::Decoded, "rgb24.png", ""},
    {"q/rgb32fakealpha.bmp", Outcome::Decoded, "rgb24.png", "unused bits ignored"},
    {"q/rgb32h52.bmp", Outcome::Decoded, "rgb24.png", "52-byte header"},
    {"q/rgba16-1924.bmp", Outcome::Decoded, "rgba16-1924.png", "alpha ignored"},
    {"q/rgba16-4444.bmp", Outcome::Decoded, "rgba16-4444.png", "alpha ignored"},
    {"q/rgba16-5551.bmp", Outcome::Decoded, "rgba16-5551.png", "alpha ignored"},
    {"q/rgba32-1.bmp", Outcome::Decoded, "rgba32.png", "alpha ignored"},
    {"q/rgba32-1010102.bmp", Outcome::Decoded, "rgba32-1010102.png", "alpha ignored"},
    {"q/rgba32-2.bmp", Outcome::Decoded, "rgba32.png", "alpha ignored"},
    {"q/rgba32-61754.bmp", Outcome::Decoded, "rgba32-61754.png", "alpha ignored"},
    {"q/rgba32-81284.bmp", Outcome::Decoded, "rgba32-81284.png", "alpha ignored"},
    {"q/rgba32abf.bmp", Outcome::Decoded, "rgba32.png", "alpha bit fields"},
    {"q/rgba32h56.bmp", Outcome::Decoded, "rgba32.png", "56-byte header"},
    {"q/rgba64.bmp", Outcome::NotValid, nullptr, "64 bits per pixel"},
    {"x/ba-bm.bmp", Outcome::NotValid, nullptr, "bitmap array, not a bitmap"},
};

// Takes the name as the tables write it: "g/pal1.bmp" is read from bmpsuite/g/pal1.bmp.
QByteArray suiteBytes(const char* file)
{
    return readFile(corpusPath(QStringLiteral("bmpsuite/") + QLatin1String(file)));
}

// Holds no state; it exists so that the three tables can run through the same test body.
class BmpSuite : public testing::TestWithParam<SuiteFile> {};

// Runs one table row through both ways of decoding, from bytes in memory and from a path. A change
// to either decoder that the other does not follow fails here even for files without a reference
// picture.
TEST_P(BmpSuite, GivesTheChosenOutcome)
{
    const SuiteFile& f = GetParam();
    const QByteArray bytes = suiteBytes(f.file);
    const QString path = corpusPath(QStringLiteral("bmpsuite/") + QLatin1String(f.file));
    SCOPED_TRACE(f.why);
    switch (f.outcome) {
    case Outcome::NotValid:
        // Comparing the message, not merely expecting a throw, makes sure the file is refused for
        // the right reason.
        EXPECT_EQ(errorOf([&] { BmpDecoder::decode(asSpan(bytes)); }),
                  AppError::bitmapNotValid().message());
        EXPECT_EQ(errorOf([&] { BmpDecoder::decodeFile(path); }),
                  AppError::bitmapNotValid().message());
        break;
    case Outcome::TooLarge:
        // The phrase alone is matched, so the rest of the message may vary.
        EXPECT_TRUE(errorOf([&] { BmpDecoder::decode(asSpan(bytes)); }).contains("too large"));
        break;
    case Outcome::Decoded: {
        // Called outside errorOf, so a refusal of a file that should decode escapes as an
        // exception and fails the test.
        const TBitmap bitmap = BmpDecoder::decode(asSpan(bytes));
        if (f.reference) {
            const QImage reference(
                corpusPath(QStringLiteral("bmpsuite/html/") + QLatin1String(f.reference)));
            // differenceFrom answers with a text that is empty on a match, so a failure prints
            // what differs.
            EXPECT_EQ(differenceFrom(bitmap, reference, f.tolerance), "");
        }
        // The file road reads in bands straight from the descriptor; it must agree.
        EXPECT_TRUE(BmpDecoder::decodeFile(path) == bitmap);
        break;
    }
    }
}

// The tests are numbered by row, as in Good/BmpSuite.GivesTheChosenOutcome/0, so a row inserted in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Good, BmpSuite, testing::ValuesIn(goodFiles));
INSTANTIATE_TEST_SUITE_P(Bad, BmpSuite, testing::ValuesIn(badFiles));
INSTANTIATE_TEST_SUITE_P(Questionable, BmpSuite, testing::ValuesIn(questionableFiles));

// Compares in both directions: a suite file missing from the tables fails, and so does a row whose
// file is not there. A new file therefore cannot go untested unnoticed.
TEST(BmpSuiteTables, NameEveryFileOfTheSuite)
{
    std::set<std::string> listed;
    // The three arrays have different lengths and so different types; spans give them one type to
    // loop over.
    for (const std::span<const SuiteFile> table :
         {std::span<const SuiteFile>(goodFiles), std::span<const SuiteFile>(badFiles),
          std::span<const SuiteFile>(questionableFiles)})
        for (const SuiteFile& f : table)
            listed.insert(f.file);
    std::set<std::string> present;
    const QDir suite(corpusPath(QStringLiteral("bmpsuite")));
    // Takes the plain files directly in each folder, whatever their extension, and builds names in
    // the tables' form, such as "g/pal1.bmp". The sets sort themselves, so the order of reading
    // does not matter.
    for (const char* folder : {"g", "b", "q", "x"})
        for (const QString& name :
             QDir(suite.filePath(QLatin1String(folder))).entryList(QDir::Files))
            present.insert(std::string(folder) + "/" + name.toStdString());
    EXPECT_EQ(listed, present);
}

TEST(BmpSuiteBadFiles, ShortFileKeepsItsRowsAndBlackensTheMissingOnes)
{
    // The byte array is a temporary that lives until this statement ends, long enough for the
    // decoder to read through the span.
    const TBitmap bitmap = BmpDecoder::decode(asSpan(suiteBytes("b/shortfile.bmp")));
    const QImage whole(corpusPath(QStringLiteral("bmpsuite/html/pal1.png")));
    // 211 bytes of 16-byte rows after the 62-byte headers: 13 rows and 3 bytes (24 pixels).
    const int fileRows = 13, lastPixels = 24;
    for (int row = 0; row < bitmap.Height(); ++row) {
        // The file stores the bottom row first, so file row 0 is the bitmap's last line and the
        // missing rows are at the top.
        const int y = bitmap.Height() - 1 - row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Row 13 is split: columns 0 to 23 come from the file and column 24 onwards is black,
            // as are all columns of row 14 and later.
            const bool present = row < fileRows || (row == fileRows && x < lastPixels);
            const TColor expected = present ? TColor(fromQColor(whole.pixelColor(x, y))) : clBlack;
            // An assertion, so that a shifted picture stops at its first wrong pixel instead of
            // reporting thousands.
            ASSERT_EQ(bitmap.pixel(x, y), expected) << x << ", " << y;
        }
    }
}

TEST(BmpSuiteBadFiles, IndicesPastTheColourTableReadBlack)
{
    // The raw bytes are kept next to the bitmap, because the stored indices show which pixels must
    // be black.
    const QByteArray bytes = suiteBytes("b/pal8badindex.bmp");
    const TBitmap bitmap = BmpDecoder::decode(asSpan(bytes));
    // 101 colours; the pixels start at 458 and each row holds 128 bytes.
    int pastTable = 0;
    // Row 1, column 2 is read at 458 + 128 + 2 = 588 and belongs to pixel (2, 62). The cast to an
    // unsigned byte matters where char is signed: index 200 would read as -56 and be passed over.
    for (int row = 0; row < 64; ++row)
        for (int x = 0; x < 127; ++x)
            if (std::uint8_t(bytes[458 + row * 128 + x]) >= 101) {
                ++pastTable;
                ASSERT_EQ(bitmap.pixel(x, 63 - row), clBlack);
            }
    // Without one such index the loop would have checked nothing and the test would pass emptily.
    EXPECT_GT(pastTable, 0);
}

// Fuzzing seeds and crash reproducers of other BMP readers: each is decoded or refused with one
// of the program's messages, never anything else.
TEST(BmpHostileCorpora, AreDecodedOrRefusedWithTheProgramsMessages)
{
    int decoded = 0, refused = 0;
    for (const char* folder : {"libjpeg-turbo-seed-corpora/afl-testcases/bmp",
                               "libjpeg-turbo-seed-corpora/bugs/compress"}) {
        // Searches the subfolders too, and takes only names ending in .bmp.
        QDirIterator files(corpusPath(QLatin1String(folder)), {QStringLiteral("*.bmp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            SCOPED_TRACE(path.toStdString());
            // Only AppError counts as a refusal. Another exception type leaves the loop and fails
            // the test, with the path in the trace.
            try {
                const TBitmap bitmap = BmpDecoder::decodeFile(path);
                // Whatever the file decoder accepts, the memory decoder must turn into the same
                // bitmap, even for damaged input.
                EXPECT_TRUE(BmpDecoder::decode(asSpan(readFile(path))) == bitmap);
                ++decoded;
            } catch (const AppError&) {
                ++refused;
            }
        }
    }
    // Lower bounds guard against an empty or misplaced corpus, where the loop would find nothing
    // to fail, and against a decoder that refuses or accepts nearly everything.
    EXPECT_GT(decoded, 100);
    EXPECT_GT(refused, 10);
    std::cout << decoded << " decoded, " << refused << " refused\n";
}

} // namespace
} // namespace quoralis::test
