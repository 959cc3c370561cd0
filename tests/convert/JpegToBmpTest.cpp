// TJpegToBmp against libjpeg-turbo's own djpeg, on cut files, hostile headers, and the file
// handling of Execute.
#include "convert/JpegWorkLimit.h"
#include "raster/AppError.h"
#include "tests/convert/JpegToBmpFixture.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace quoralis::test {
namespace {

const QString testorig = QStringLiteral("libjpeg-turbo/testimages/testorig.jpg");

// Files that test each road through the decoder: chroma sampling, arithmetic coding, restart
// markers, progressive and non-interleaved scans, odd sizes, data cut short, and grey. djpeg
// smooths blocks and upsamples the same way by default.
struct ReferenceFile {
    const char* file;
    bool grey;
};

void PrintTo(const ReferenceFile& f, std::ostream* out)
{
    *out << f.file;
}

class SameAsDjpeg : public JpegToBmpTest, public testing::WithParamInterface<ReferenceFile> {};

TEST_P(SameAsDjpeg, PixelForPixel)
{
    const QString name = QString::fromLatin1(GetParam().file);
    const QString jpeg = name.startsWith("convert/") ? dataPath(name) : corpusPath(name);
    ASSERT_EQ(convert(jpeg), "");
    const QImage ours = decoded();
    const QImage theirs = decodeWithDjpeg(jpeg, GetParam().grey, m_folder.path());
    ASSERT_FALSE(ours.isNull());
    ASSERT_FALSE(theirs.isNull());
    EXPECT_EQ(ours, theirs);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, SameAsDjpeg,
    testing::Values(
        ReferenceFile{"libjpeg-turbo/testimages/testorig.jpg", false},
        ReferenceFile{"libjpeg-turbo/testimages/testimgint.jpg", false},
        ReferenceFile{"libjpeg-turbo/testimages/testimgari.jpg", false},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/mozilla/jpg-progressive.jpg", false},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/restarts.jpg", false},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/non-interleaved-mcu.jpg", false},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/partial_progressive.jpg", false},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/progressive-missing-ac.jpg", false},
        ReferenceFile{"convert/progressive-dc-only.jpg", false}, // block smoothing shows
        ReferenceFile{"jpeg-decoder/tests/reftest/images/mozilla/jpg-size-1x1.jpg", false},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/mozilla/jpg-size-33x33.jpg", false},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/extraneous-data.jpg", false},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/mozilla/jpg-gray.jpg", true},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/grayscale_large.jpg", true},
        ReferenceFile{"jpeg-decoder/tests/reftest/images/grayscale_16x24_sampling2x2.jpg", true}));

TEST_F(JpegToBmpTest, CutFilesDecodeOnceTheirPictureDataHasBegun)
{
    const QByteArray whole = readFile(corpusPath(testorig));
    const qsizetype sos = whole.indexOf("\xFF\xDA");
    const qsizetype data = sos + 2 + 12; // after SOS and its three-component header
    // A comment segment claiming 60,000 bytes where the file has ten left.
    const QByteArray longComment =
        whole.left(sos) + QByteArray::fromHex("fffeea60") + QByteArray(10, 'x');
    struct Cut {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    const Cut cuts[] = {
        {"empty", {}, "JPEG error #42"},
        {"start of image only", whole.left(2), "JPEG error #51"},
        {"before the scan", whole.left(sos), "JPEG error #59"},
        {"inside the scan header", whole.left(sos + 8), "JPEG error #5"},
        {"in a segment running past the end", longComment, "JPEG error #59"},
        {"where the picture data begins", whole.left(data), ""},
        {"a little into the picture data", whole.left(data + 26), ""},
        {"at half", whole.left(whole.size() / 2), ""},
        {"without the end marker", whole.left(whole.size() - 2), ""},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        EXPECT_EQ(convert(writeJpeg(cut.bytes)), cut.error);
        if (*cut.error) {
            EXPECT_EQ(QFileInfo(bmpPath()).size(), 0) << "the BMP file is left empty";
        } else {
            EXPECT_EQ(decoded().size(), QSize(227, 149));
        }
    }
}

// A file claiming another size in its frame header (SOF0 or SOF2).
QByteArray claiming(QByteArray bytes, int width, int height)
{
    const qsizetype sof = std::max(bytes.indexOf("\xFF\xC0"), bytes.indexOf("\xFF\xC2"));
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width);
    return bytes;
}

// testorig.jpg claiming another size, cut after its scan header: no picture data at all.
QByteArray headerClaiming(int width, int height)
{
    const QByteArray bytes = claiming(readFile(corpusPath(testorig)), width, height);
    return bytes.left(bytes.indexOf("\xFF\xDA") + 14);
}

TEST_F(JpegToBmpTest, PicturesOverTheLimitsAreRefusedFromTheHeader)
{
    struct Hostile {
        QString file; // under the corpora, or empty for the header below
        QByteArray header;
        QString error;
    };
    const Hostile hostile[] = {
        {"libjpeg-turbo-seed-corpora/bugs/decompress/github_197/"
         "poc-a5182a46ba91d856f7a357927405d4912e673f29bb798a56a01349929704aee8_min",
         {},
         AppError::pictureTooLarge(35584, 18696).message()},
        // Over libjpeg's own limit of 65,500 a side: the same message.
        {"jpeg-decoder/tests/crashtest/images/max_size.jpg",
         {},
         AppError::pictureTooLarge(65535, 65535).message()},
        {{}, headerClaiming(65500, 65500), AppError::pictureTooLarge(65500, 65500).message()},
        {{}, headerClaiming(20000, 10001), AppError::pictureTooLarge(20000, 10001).message()},
        // Within the limits, but its coefficients alone would take 1.2 GB: over libjpeg's
        // memory cap ("Backing store not supported").
        {{},
         claiming(readFile(dataPath("convert/progressive-444.jpg")), 20000, 10000),
         "JPEG error #49"},
    };
    for (const Hostile& h : hostile) {
        SCOPED_TRACE((h.file.isEmpty() ? h.error : h.file).toStdString());
        EXPECT_EQ(convert(h.file.isEmpty() ? writeJpeg(h.header) : corpusPath(h.file)), h.error);
        EXPECT_EQ(QFileInfo(bmpPath()).size(), 0);
    }
    // A side of 65,500 is within the limits; the missing data is filled in.
    ASSERT_EQ(convert(writeJpeg(headerClaiming(65500, 8))), "");
    EXPECT_EQ(decoded().size(), QSize(65500, 8));
}

TEST_F(JpegToBmpTest, AtMostAHundredScans)
{
    EXPECT_EQ(convert(dataPath("convert/scans-100.jpg")), "");
    EXPECT_EQ(decoded().size(), QSize(16, 16));
    EXPECT_EQ(convert(dataPath("convert/scans-101.jpg")),
              AppError::jpegError(JpegWorkLimit::errorCode).message());
}

TEST_F(JpegToBmpTest, ExecuteReplacesAnExistingBmpFile)
{
    writeFile(bmpPath(), QByteArray(300000, 'x'));
    ASSERT_EQ(convert(corpusPath(testorig)), "");
    EXPECT_EQ(decoded().size(), QSize(227, 149));
}

TEST_F(JpegToBmpTest, FileErrorsNameTheFile)
{
    TJpegToBmp converter;
    converter.JpegFile = corpusPath(testorig);
    converter.BmpFile = path("missing folder/out.bmp");
    EXPECT_EQ(errorOf([&] { converter.Execute(); }), "Cannot create file " + converter.BmpFile);

    for (const QString& jpeg : {path("missing.jpg"), m_folder.path()}) {
        EXPECT_EQ(convert(jpeg), "Cannot open file " + jpeg);
        EXPECT_TRUE(QFileInfo::exists(bmpPath()));
        EXPECT_EQ(QFileInfo(bmpPath()).size(), 0) << "the new BMP file stays, empty";
    }
    EXPECT_EQ(convert(corpusPath("bmpsuite/g/rgb24.bmp")), "JPEG error #53");
    EXPECT_EQ(QFileInfo(bmpPath()).size(), 0);
}

TEST_F(JpegToBmpTest, ConvertWritesIntoAnOpenFile)
{
    QTemporaryFile bmp(path("XXXXXX.bmp"));
    ASSERT_TRUE(bmp.open());
    TJpegToBmp::convert(corpusPath(testorig), bmp);
    EXPECT_EQ(readBmp24(readFile(bmp.fileName())).size(), QSize(227, 149));
    EXPECT_TRUE(bmp.isOpen());
}

} // namespace
} // namespace quoralis::test
