// Phone, camera, screenshot and web pictures through every reader: each, however it is stored,
// tagged or profiled, fits as its upright sRGB twin does; damaged ones fail with a message.
#include "convert/PictureLoader.h"
#include "raster/AppError.h"
#include "tests/convert/PictureFiles.h"
#include "tests/support/TestData.h"

#include <QColorSpace>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>

namespace quoralis::test {
namespace {

FittedPicture fit(const QString& path)
{
    return PictureLoader::load(path);
}

// The sides divide evenly into the six by four blocks, 25 by 24 pixels each, and they differ, so a
// missed quarter turn changes the picture's shape as well as its colours.
constexpr int pictureWidth = 150, pictureHeight = 96;

// Keeps one folder of pictures for all the tests here, named o1 to o8 after their orientation
// value. The tests add files of their own to the same folder and must not reuse those names, since
// a later test may still read them.
class PictureFormatsTest : public testing::Test {
protected:
    // The files are made once: the tools take longer to start than to write them.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        files = std::make_unique<PictureFiles>(folder->path());
        upright = blocksPicture(pictureWidth, pictureHeight);
        std::vector<std::pair<QString, Orientation>> tags;
        for (int value = 1; value <= 8; ++value) {
            const auto orientation = Orientation(value);
            const QImage stored = storedAs(upright, orientation);
            for (const char* extension : {"jpg", "png", "tif"}) {
                const QString name = QStringLiteral("o%1.%2").arg(value).arg(extension);
                files->write(name, stored);
                tags.emplace_back(name, orientation);
            }
            // Made from the PNG before any tag is set, so the WebP file takes over bare stored
            // pixels and gets its own tag with the others below.
            files->magick({QStringLiteral("@o%1.png").arg(value), "-define", "webp:lossless=true",
                           QStringLiteral("@o%1.webp").arg(value)});
            tags.emplace_back(QStringLiteral("o%1.webp").arg(value), orientation);
            // Left out of the tags: the encoder has already written the orientation into the file.
            files->heif(QStringLiteral("o%1.heic").arg(value), stored, orientation);
        }
        // Has to come last, when all the files named in the list exist.
        files->tagOrientations(tags);
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder and everything in it.
        files.reset();
        folder.reset();
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline std::unique_ptr<PictureFiles> files;
    static inline QImage upright;
};

TEST_F(PictureFormatsTest, EveryOrientationOfEveryFormatFitsAsTheUprightPicture)
{
    // One expected fit serves all eight orientations, because each stored file should come out as
    // the same upright picture. The lossless formats must match it exactly; JPEG and HEIC need
    // leeway.
    const FittedPicture expected = fittedUpright(upright);
    for (int value = 1; value <= 8; ++value) {
        for (const char* extension : {"png", "tif", "webp"}) {
            const QString name = QStringLiteral("o%1.%2").arg(value).arg(extension);
            const FittedPicture fitted = fit(files->path(name));
            EXPECT_EQ(fitted.stamp, expected.stamp) << name.toStdString();
            EXPECT_EQ(fitted.inset, expected.inset) << name.toStdString();
        }
        for (const char* extension : {"jpg", "heic"}) {
            const QString name = QStringLiteral("o%1.%2").arg(value).arg(extension);
            EXPECT_TRUE(withinCodecError(fit(files->path(name)), expected)) << name.toStdString();
        }
    }
}

TEST_F(PictureFormatsTest, TheFileDialogsPreviewEveryFormatUpright)
{
    // The preview is small and smoothly scaled: its middle pixel of each block is compared.
    const QSize box(120, 120);
    const QImage expected = upright.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (int value = 1; value <= 8; ++value) {
        for (const char* extension : {"png", "tif", "webp", "jpg", "heic"}) {
            const QString name = QStringLiteral("o%1.%2").arg(value).arg(extension);
            SCOPED_TRACE(name.toStdString());
            const PicturePreviewImage preview =
                PictureLoader::preview(files->path(name), box, StopRequest::never());
            // The size reported is that of the full picture after turning, 150 by 96, and not that
            // of the scaled image.
            EXPECT_EQ(preview.size, upright.size());
            // Stops the test on a mismatch, as the pixel positions below are worked out from the
            // expected image and might lie outside the other.
            ASSERT_EQ(preview.image.size(), expected.size());
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 6; ++column) {
                    // The middle of a block is an odd number of half blocks from the edge: at a
                    // width of 120, column 0 gives 120 / 12 = 10 and column 5 gives 11 * 120 / 12
                    // = 110. Scaling blurs the block edges, so the middles are the steadiest
                    // points to compare.
                    const QPoint middle((2 * column + 1) * expected.width() / 12,
                                        (2 * row + 1) * expected.height() / 8);
                    const QColor want = expected.pixelColor(middle);
                    const QColor got = preview.image.pixelColor(middle);
                    // The limit is on the sum over the three channels, an average of 16 for each.
                    EXPECT_LE(std::abs(got.red() - want.red()) +
                                  std::abs(got.green() - want.green()) +
                                  std::abs(got.blue() - want.blue()),
                              48)
                        << "block " << column << "," << row;
                }
        }
    }
}

TEST_F(PictureFormatsTest, DepthAlphaFramesAndPagesComeOutAsAViewerShowsThem)
{
    const FittedPicture expected = fittedUpright(upright);
    // Serves as second page and second frame below. Being upside down, it would give a clearly
    // different fit if a reader picked it instead of the first.
    files->write("other.png", storedAs(upright, Orientation::Rotate180));
    // Half of the picture half transparent, a block of it wholly so: over white paper.
    QImage translucent = upright.convertToFormat(QImage::Format_ARGB32);
    // The left 75 columns get alpha 128, except for the 20 by 20 corner at the top left, which
    // gets 0.
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth / 2; ++x) {
            QColor colour = translucent.pixelColor(x, y);
            colour.setAlpha(x < 20 && y < 20 ? 0 : 128);
            translucent.setPixelColor(x, y, colour);
        }
    files->write("alpha.png", translucent);
    files->magick({"@alpha.png", "-define", "webp:lossless=true", "@alpha.webp"});
    QImage onPaper(upright.size(), QImage::Format_RGB888);
    onPaper.fill(Qt::white);
    // The temporary painter is destroyed at the end of the statement, so the drawing is finished
    // before the image is used. A channel of 200 at alpha 128 comes to about 227 on white; the
    // cases below allow 1 for rounding in the blend.
    QPainter(&onPaper).drawImage(0, 0, translucent);

    ASSERT_TRUE(files->magick({"@o1.png", "-depth", "16", "@deep.png"}));
    ASSERT_TRUE(files->magick({"@o1.png", "-depth", "16", "@deep.tif"}));
    ASSERT_TRUE(files->magick({"@o1.png", "@other.png", "@pages.tif"}));
    ASSERT_TRUE(files->magick(
        {"@o1.png", "@other.png", "-define", "webp:lossless=true", "-loop", "0", "@frames.webp"}));
    files->heif("plain.avif", upright, Orientation::Normal, true);
    files->heif("turned.avif", storedAs(upright, Orientation::Rotate270), Orientation::Rotate270,
                true);

    const struct {
        const char* name;
        FittedPicture expected;
        int tolerance; // -1: within a lossy codec's error
    } cases[] = {
        {"deep.png", expected, 0},
        {"deep.tif", expected, 0},
        {"pages.tif", expected, 0},
        {"frames.webp", expected, 0},
        {"alpha.png", fittedUpright(onPaper), 1},
        {"alpha.webp", fittedUpright(onPaper), 1},
        {"plain.avif", expected, -1},
        {"turned.avif", expected, -1},
    };
    for (const auto& c : cases) {
        const FittedPicture fitted = fit(files->path(c.name));
        // A negative tolerance selects the looser comparison for the AVIF files.
        if (c.tolerance < 0)
            EXPECT_TRUE(withinCodecError(fitted, c.expected)) << c.name;
        else
            EXPECT_TRUE(closeTo(fitted, c.expected, c.tolerance)) << c.name;
    }
}

// A JPEG file with an ICC profile in one APP2 segment right after its start.
QByteArray withProfile(const QByteArray& jpeg, const QByteArray& profile)
{
    // The length of 14 covers the text, its closing zero and the two bytes saying that this is
    // segment 1 of 1; a plain C string would end at the zero.
    QByteArray segment = QByteArray("ICC_PROFILE\0\1\1", 14) + profile;
    QByteArray length(2, 0);
    // A JPEG segment's length includes its own two bytes but not the marker. The field has 16
    // bits, so a profile of up to 65,519 bytes fits: 14 + 2 + 65,519 = 65,535.
    qToBigEndian<quint16>(quint16(segment.size() + 2), length.data());
    return jpeg.left(2) + "\xFF\xE2" + length + segment + jpeg.mid(2);
}

TEST_F(PictureFormatsTest, WideGamutPicturesAreTurnedIntoSrgbAndSrgbOnesKeepTheirPixels)
{
    const FittedPicture expected = fittedUpright(upright);
    writeFile(files->path("p3.icc"), QColorSpace(QColorSpace::DisplayP3).iccProfile());
    writeFile(files->path("adobe.icc"), QColorSpace(QColorSpace::AdobeRgb).iccProfile());
    const QByteArray srgb = QColorSpace(QColorSpace::SRgb).iccProfile();
    writeFile(files->path("srgb.icc"), srgb);
    // ImageMagick (through lcms) turns the sRGB picture's pixels into the wider space.
    const auto convertTo = [&](const char* profile, const QString& out, const char* quality) {
        return files->magick({"@o1.png", "-profile", "@srgb.icc", "-profile",
                              QStringLiteral("@%1").arg(profile), "-quality", quality,
                              QStringLiteral("@%1").arg(out)});
    };
    for (const char* name : {"p3.jpg", "p3.png", "p3.tif"})
        ASSERT_TRUE(convertTo("p3.icc", name, "95"));
    ASSERT_TRUE(convertTo("adobe.icc", "adobe.jpg", "95"));
    ASSERT_TRUE(convertTo("p3.icc", "p3.webp", "100"));
    QProcess heifEnc;
    // Encodes p3.png, so it can run only after the loop above has made that file.
    heifEnc.start("heif-enc", {"-q", "95", "-p", "chroma=444", "-o", files->path("p3.heic"),
                               files->path("p3.png")});
    ASSERT_TRUE(heifEnc.waitForFinished(60000) && heifEnc.exitCode() == 0);

    // Eight bits a channel in the wider space lose a little: even lossless files come back
    // only within a codec's error.
    for (const char* name : {"p3.png", "p3.tif", "p3.jpg", "adobe.jpg", "p3.webp", "p3.heic"})
        EXPECT_TRUE(withinCodecError(fit(files->path(name)), expected)) << name;
    // A wide-gamut file read without its profile would be off by far more.
    EXPECT_FALSE(withinCodecError(fittedUpright(QImage(files->path("p3.png"))), expected));

    const QByteArray untagged = readFile(files->path("o1.jpg"));
    // Holds the same coded picture data as o1.jpg, so the two fits must be identical; a needless
    // conversion from sRGB to sRGB could shift pixels by rounding.
    writeFile(files->path("srgb.jpg"), withProfile(untagged, srgb));
    const FittedPicture plain = fit(files->path("o1.jpg"));
    const FittedPicture tagged = fit(files->path("srgb.jpg"));
    EXPECT_EQ(tagged.stamp, plain.stamp);
    EXPECT_EQ(tagged.inset, plain.inset);
    ASSERT_TRUE(files->magick({"@o1.png", "-profile", "@srgb.icc", "@srgb.png"}));
    EXPECT_EQ(fit(files->path("srgb.png")).stamp, expected.stamp);
}

std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        // Works bit by bit from the low end. 0 - (crc & 1) is all ones when the lowest bit is set
        // and zero otherwise, so the constant is mixed in only after a 1 bit is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header claims another width, its checksum made right.
QByteArray pngClaimingWidth(QByteArray png, quint32 width)
{
    // The file starts with 8 signature bytes, a 4-byte length and the 4-byte chunk type, so the
    // width is at 16. The checksum covers the type and 13 bytes of data, 17 bytes from offset 12,
    // and is stored at 29. It must be computed after the width is changed, or a reader would
    // reject the file for its checksum before looking at the size.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// A WebP file's extended header claiming another canvas size.
QByteArray webpClaimingSize(QByteArray webp, int width, int height)
{
    // Only the extended header has canvas fields at these offsets. The file has one because its
    // orientation tag is metadata, which the simple WebP layout cannot hold.
    EXPECT_EQ(webp.mid(12, 4), "VP8X");
    for (int i = 0; i < 3; ++i) {
        // Each side is stored less one in three bytes, lowest first: 16384 becomes 16383 = 0x3FFF,
        // written as FF 3F 00.
        webp[24 + i] = char(((width - 1) >> (8 * i)) & 0xFF);
        webp[27 + i] = char(((height - 1) >> (8 * i)) & 0xFF);
    }
    return webp;
}

// A little-endian TIFF file whose first directory claims another width.
QByteArray tiffClaimingWidth(QByteArray tiff, quint32 width)
{
    EXPECT_EQ(tiff.left(2), "II");
    const quint32 directory = qFromLittleEndian<quint32>(tiff.constData() + 4);
    const quint16 entries = qFromLittleEndian<quint16>(tiff.constData() + directory);
    for (quint16 i = 0; i < entries; ++i) {
        // The directory is a 2-byte count followed by entries of 12 bytes: tag, type, count, and
        // the value at offset 8.
        char* entry = tiff.data() + directory + 2 + 12 * i;
        if (qFromLittleEndian<quint16>(entry) == 256) {
            // The type is set as well because 70000 does not fit the 16-bit SHORT that a width may
            // be stored as.
            qToLittleEndian<quint16>(4, entry + 2); // LONG
            qToLittleEndian<quint32>(width, entry + 8);
        }
    }
    return tiff;
}

// A HEIF file whose "ispe" box claims another width.
QByteArray heifClaimingWidth(QByteArray heif, quint32 width)
{
    const qsizetype ispe = heif.indexOf("ispe");
    EXPECT_GT(ispe, 0);
    // The box type is followed by four bytes of version and flags, then the width. Only the first
    // such box in the file is changed.
    qToBigEndian(width, heif.data() + ispe + 8);
    return heif;
}

// Gives each reader broken files under its own extension and expects the message to name the file
// and the format. The shared pictures lie outside the temporary folder set here, so anything found
// in it at the end was left by the loads.
TEST_F(PictureFormatsTest, DamagedFilesFailWithAMessageNamingThemAndLeaveNothingBehind)
{
    QTemporaryDir temp; // the program's temporary folder during the test
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());

    const QByteArray jpeg = readFile(files->path("o1.jpg"));
    const struct {
        const char* extension;
        const char* format;
        QByteArray whole;
        QByteArray claimingTooMuch;
        // The size the message must show; where only the width is forged, the height stays the
        // true 96.
        const char* tooLarge;
    } formats[] = {
        {"png", "PNG", readFile(files->path("o1.png")),
         pngClaimingWidth(readFile(files->path("o1.png")), 70000), "70000 × 96"},
        {"webp", "WebP", readFile(files->path("o1.webp")),
         webpClaimingSize(readFile(files->path("o1.webp")), 16384, 16384), "16384 × 16384"},
        {"tif", "TIFF", readFile(files->path("o1.tif")),
         tiffClaimingWidth(readFile(files->path("o1.tif")), 70000), "70000 × 96"},
        {"heic", "HEIF", readFile(files->path("o1.heic")),
         heifClaimingWidth(readFile(files->path("o1.heic")), 70000), "70000 × 96"},
    };
    for (const auto& f : formats) {
        const struct {
            const char* name;
            QByteArray bytes;
        } damaged[] = {
            {"empty", {}},
            {"cut after its header", f.whole.left(40)},
            {"cut in half", f.whole.left(f.whole.size() / 2)},
            {"text", "This is not a picture, although its name says so.\n"},
            {"a JPEG", jpeg},
        };
        for (const auto& d : damaged) {
            const QString path = files->path(QStringLiteral("damaged.%1").arg(f.extension));
            writeFile(path, d.bytes);
            const QString expected =
                AppError::pictureNotReadable(path, QString::fromLatin1(f.format)).message();
            EXPECT_EQ(errorOf([&] { fit(path); }), expected) << f.extension << ": " << d.name;
        }
        const QString huge = files->path(QStringLiteral("huge.%1").arg(f.extension));
        writeFile(huge, f.claimingTooMuch);
        // The second load, in the failure text, runs only if the check fails.
        EXPECT_TRUE(errorOf([&] { fit(huge); }).contains(QString::fromUtf8(f.tooLarge)))
            << f.extension << ": " << errorOf([&] { fit(huge); }).toStdString();
    }
    // A file that is not there must be reported as one that cannot be opened, not as an unreadable
    // picture.
    const QString missing = files->path("missing.heic");
    EXPECT_EQ(errorOf([&] { fit(missing); }), AppError::cannotOpenFile(missing).message());

    // Put back for the tests that follow in the same process. The checks above are EXPECTs, which
    // carry on after a failure, so a failed one does not skip this.
    qputenv("TMPDIR", oldTmp);
    EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "a temporary file was left behind";
}

} // namespace
} // namespace quoralis::test
