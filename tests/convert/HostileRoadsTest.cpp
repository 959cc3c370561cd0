// Hostile PNG, WebP, TIFF and HEIF files, one table per road: what their containers claim is
// checked against what their picture can use before any library decodes them. (Their time and
// memory are measured by `make bench`.)
#include "convert/HevcConfiguration.h"
#include "raster/AppError.h"
#include "tests/convert/HostileFiles.h"
#include "tests/convert/HostileLoadTest.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QtEndian>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace quoralis::test {
namespace {

using namespace hostile;

// The cast comes before the shift because 3 << 30 does not fit in a 32-bit int.
constexpr qint64 threeGigabytes = qint64(3) << 30;

// Used to write a false length in front of a PNG chunk type, or the true length in front of a NAL
// unit.
QByteArray bigEndian32(std::uint32_t value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian32(std::uint32_t value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Four coloured quarters: a picture that every codec here keeps well.
QImage quarters(int width, int height)
{
    // A new QImage holds undefined pixels, so the four rectangles must cover it all. The right and
    // lower ones take the remainder: a width of 5 is split into 2 and 3.
    QImage picture(width, height, QImage::Format_RGB888);
    QPainter painter(&picture);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::yellow);
    return picture;
}

// Gives the tables the messages their rows expect, built by AppError itself so that a change of
// wording does not break them.
class HostileRoadsTest : public HostileLoadTest {
protected:
    // The HEIF tests write 64 × 64 into their size properties by hand, so this size cannot change
    // alone.
    const QImage picture = quarters(64, 64);
    const QString excess = AppError::excessData().message();

    // The message carries the full path and the format's name, so a row must repeat the file name
    // it passes to file() and spell the format as the loader does, such as "WebP".
    QString damaged(const QString& name, const char* format)
    {
        return AppError::pictureNotReadable(folder.filePath(name), QString::fromLatin1(format))
            .message();
    }
    // The sides are those declared by the part that must be refused, so a match also shows which
    // of a file's conflicting sizes was read.
    QString tooLarge(const QString& name, int width, int height)
    {
        return AppError::pictureTooLarge(width, height, folder.filePath(name)).message();
    }
};

TEST_F(HostileRoadsTest, ThePngRoad)
{
    const QByteArray png = pngWith(picture, {});
    // These 33 bytes start a believable PNG, after which a row can put a chunk whose length is
    // false.
    const QByteArray header = png.left(33); // the signature and the header chunk
    // Each text decompresses to 8 MB, as much as libpng lets one chunk take.
    const QByteArray texts = compressedTextChunk(8'000'000).repeated(100);
    // The hundred texts come to 800 MB though each is within the limit for one chunk, so only
    // their sum can give them away. The last two rows are a pair: a hole behind the end chunk is
    // never needed, while without the 12 bytes of that chunk a reader runs into the hole.
    expectOutcomes({
        {"a picture of its own", file("plain.png", png), ""},
        {"a hundred compressed texts", file("texts.png", pngWith(picture, texts)), excess},
        {"17 MB of text",
         file("text.png",
              pngWith(picture, pngChunk("tEXt", "Comment" + QByteArray(17 << 20, 'a')))),
         excess},
        {"a text chunk claiming 2 GB",
         file("claim.png", header + bigEndian32(0x7FFFFFFF) + "tEXtComment"), excess},
        {"picture data claiming 2 GB",
         file("data.png", header + bigEndian32(0x7FFFFFFF) + "IDAT" + QByteArray(200, 0)), excess},
        {"a hole after the end chunk", file("tail.png", png, threeGigabytes), ""},
        {"a hole where the end chunk should be",
         file("unended.png", png.chopped(12), threeGigabytes), damaged("unended.png", "PNG")},
    });
}

TEST_F(HostileRoadsTest, TheWebpRoad)
{
    const QByteArray webp = webpWith(picture, {});
    QByteArray longContainer = webp;
    // Offset 4 holds the RIFF length. The new value, just under 2 GB, is less than threeGigabytes,
    // so comparing it with the size of the stretched file does not show it to be false.
    qToLittleEndian<quint32>(0x7FFFFFF0, longContainer.data() + 4);
    // The last two rows pass bare chunk headers, since riffChunk() would write the true length.
    // webpWith() counts those eight bytes in the container's length, so only the chunk's own claim
    // is false. One stands after the picture and the other before it.
    expectOutcomes({
        {"a picture of its own", file("plain.webp", webp), ""},
        {"a hole after the container", file("tail.webp", webp, threeGigabytes), ""},
        {"a container claiming 2 GB of a hole", file("long.webp", longContainer, threeGigabytes),
         excess},
        {"17 MB of XMP",
         file("xmp.webp", webpWith(picture, {}, riffChunk("XMP ", QByteArray(17 << 20, 'a')))),
         excess},
        {"a chunk claiming 2 GB",
         file("claim.webp", webpWith(picture, {}, "JUNK" + littleEndian32(0x7FFFFFF0))), excess},
        {"alpha data claiming 2 GB",
         file("alpha.webp", webpWith(picture, "ALPH" + littleEndian32(0x7FFFFFF0))), excess},
    });
}

TEST_F(HostileRoadsTest, TheTiffRoad)
{
    const QByteArray tiff = tiffWith(picture);
    constexpr std::uint16_t iccProfile = 34675, undefined = 7;
    // Both claims end inside the stretched file, so they are not simply past its end. The profile
    // starts at 1 MB, far behind the small picture, and ends a little over 2 GB. The strip claims
    // 0xA0000000 bytes, about 2.7 billion, where 64 × 64 pixels of three bytes need 12,288.
    expectOutcomes({
        {"a picture of its own", file("plain.tif", tiff), ""},
        {"a hole after the picture", file("tail.tif", tiff, threeGigabytes), ""},
        {"a profile claiming 2 GB of a hole",
         file("profile.tif", tiffWith(picture, {{iccProfile, undefined, 0x7FFFFFFF, 1 << 20}}),
              threeGigabytes),
         excess},
        {"strips claiming 2.5 GB of a hole",
         file("strips.tif", tiffWith(picture, {}, 0xA0000000), threeGigabytes), excess},
    });
}

// A HEIF picture of one coded tile whose alpha plane is a grid of the size given.
QByteArray heifWithAlphaGrid(const QImage& tile, std::uint32_t width, std::uint32_t height)
{
    const CodedPicture& coded = codedPicture(tile);
    HeifFile file;
    // Item 1 is the primary picture, item 2 its alpha plane and item 3 the one tile of that plane.
    // The last two are hidden.
    file.items = {{1, "hvc1", coded.data},
                  {2, "grid", gridData(1, 1, width, height), true},
                  {3, "hvc1", coded.data, true}};
    const QByteArray size = ispe(std::uint32_t(tile.width()), std::uint32_t(tile.height()));
    file.properties = {coded.configuration, size, alphaAuxC()};
    // The alpha grid gets the tile's size as its size property, so only its grid data tell the
    // size asked for.
    file.associations = {ipma({{1, {1, 2}}, {2, {2, 3}}, {3, {1, 2}}})};
    // Both references start at item 2: the grid names its tile, and the auxiliary picture names
    // the picture it belongs to.
    file.references = {reference("dimg", 2, {3}), reference("auxl", 2, {1})};
    return file.build();
}

TEST_F(HostileRoadsTest, TheHeifRoad)
{
    // Two by two tiles of 64 pixels cover 128 × 128 exactly, so this is the sound file the hole is
    // added to.
    const QByteArray grid = heifGrid(picture, 128, 128, 2, 2);
    HeifFile claiming;
    const CodedPicture& coded = codedPicture(picture);
    // Only the length in "iloc" is false; the data stored are those of the real tile.
    claiming.items = {{1, "hvc1", coded.data, false, 0x7FFFFFF0}};
    claiming.properties = {coded.configuration, ispe(64, 64)};
    claiming.associations = {ipma({{1, {1, 2}}})};
    // 256 tiles said to be 129 pixels wide: within the program's limits, over libheif's own.
    HeifFile wide;
    // 256 tiles of 129 pixels make 33,024, enough to cover 33,000, so the grid is not refused as
    // uncovered. Its own size property agrees with it, which leaves the width as the reason.
    wide.items = {{1, "grid", gridData(1, 256, 33000, 64)}, {2, "hvc1", coded.data, true}};
    wide.properties = {coded.configuration, ispe(129, 64), ispe(33000, 64)};
    wide.associations = {ipma({{1, {3}}, {2, {1, 2}}})};
    wide.references = {reference("dimg", 1, QList<std::uint32_t>(256, 2))};
    // The sizes are chosen so that each row reaches a different check. 20000 × 20000 is refused
    // for its size alone; 14000 × 14000 is not, and fails because one tile of 64 pixels cannot
    // cover it. The 65,280 tiles would decode to some 267 million pixels for a picture of 4,096,
    // and their number still fits the 16-bit reference count.
    expectOutcomes({
        {"a grid of four tiles", file("grid.heic", grid), ""},
        {"a hole after the data", file("tail.heic", grid, threeGigabytes), ""},
        {"data claiming 2 GB of a hole", file("claim.heic", claiming.build(), threeGigabytes),
         excess},
        {"a grid of 20000 × 20000 whose size property says 64 × 64",
         file("huge-grid.heic", heifGrid(picture, 20000, 20000)),
         tooLarge("huge-grid.heic", 20000, 20000)},
        {"an overlay of 20000 × 20000",
         file("overlay.heic", heifGrid(picture, 20000, 20000, 1, 1, "iovl")),
         tooLarge("overlay.heic", 20000, 20000)},
        {"an alpha plane of 20000 × 20000",
         file("alpha.heic", heifWithAlphaGrid(picture, 20000, 20000)),
         tooLarge("alpha.heic", 20000, 20000)},
        {"65,280 tiles for 64 × 64", file("tiles.heic", heifGrid(picture, 64, 64, 255, 256)),
         excess},
        {"a grid its tiles do not cover", file("uncovered.heic", heifGrid(picture, 14000, 14000)),
         damaged("uncovered.heic", "HEIF")},
        {"a grid wider than libheif takes", file("wide.heic", wide.build()),
         tooLarge("wide.heic", 33000, 64)},
    });
}

TEST_F(HostileRoadsTest, AHeifPictureIsDecodedAtTheSizeItsParameterSetDeclares)
{
    const CodedPicture& coded = codedPicture(picture);
    // hevcPictureSize() takes the payload, so the eight bytes of box header are skipped. This
    // shows first that a configuration from the real encoder is read correctly, before the made-up
    // ones below.
    EXPECT_EQ(hevcPictureSize(
                  std::span(reinterpret_cast<const std::uint8_t*>(coded.configuration.constData()),
                            std::size_t(coded.configuration.size()))
                      .subspan(8)),
              QSize(64, 64));
    // The size property is 64 × 64 in every file built here, so a larger size can come only from
    // the configuration or from the bytes put before the coded data.
    const auto coding = [&](const QByteArray& configuration, const QByteArray& before = {}) {
        HeifFile heif;
        heif.items = {{1, "hvc1", before + coded.data}};
        heif.properties = {configuration, ispe(64, 64)};
        heif.associations = {ipma({{1, {1, 2}}})};
        return heif.build();
    };
    // libheif hands the decoder every NAL unit of the configuration, then those of the data.
    const QByteArray large = hevcParameterSetDeclaring(20000, 20000);
    // The rows move the large parameter set about: alone, behind a small one, in an array labelled
    // 34 although the unit's own header says 33, and in the data after a four-byte length. A
    // reader that stops at the first set or trusts the array's label would miss some of them.
    // 12000 × 12000 is not too large in itself and is refused as excess beside the 64 × 64
    // picture.
    expectOutcomes({
        {"20000 × 20000 behind a size property of 64 × 64",
         file("coded.heic", coding(hevcConfigurationDeclaring(20000, 20000))),
         tooLarge("coded.heic", 20000, 20000)},
        {"12000 × 12000 behind a size property of 64 × 64",
         file("work.heic", coding(hevcConfigurationDeclaring(12000, 12000))), excess},
        {"a parameter set of 20000 × 20000 after one of 64 × 64",
         file("second.heic",
              coding(hevcConfiguration({{33, hevcParameterSetDeclaring(64, 64)}, {33, large}}))),
         tooLarge("second.heic", 20000, 20000)},
        {"a parameter set of 20000 × 20000 in an array of another type",
         file("mistyped.heic", coding(hevcConfiguration({{34, large}}))),
         tooLarge("mistyped.heic", 20000, 20000)},
        {"a parameter set of 20000 × 20000 in the picture's data",
         file("inband.heic",
              coding(coded.configuration, bigEndian32(std::uint32_t(large.size())) + large)),
         tooLarge("inband.heic", 20000, 20000)},
    });
}

TEST_F(HostileRoadsTest, AnAvifPictureIsDecodedAtTheSizeItsSequenceHeaderDeclares)
{
    // libheif hands the decoder the OBUs of the configuration, then those of the data.
    const QByteArray large = av1SequenceHeaderDeclaring(20000, 20000);
    // No coded picture is needed: the data are empty or a lone sequence header. As the size
    // property says 64 × 64, the 20000 in the expected message can come only from that header.
    const auto coding = [&](const QByteArray& configuration, const QByteArray& data) {
        HeifFile heif;
        heif.items = {{1, "av01", data}};
        heif.properties = {configuration, ispe(64, 64)};
        heif.associations = {ipma({{1, {1, 2}}})};
        return heif.build();
    };
    expectOutcomes({
        {"20000 × 20000 in the configuration",
         file("coded.avif", coding(av1Configuration(large), {})),
         tooLarge("coded.avif", 20000, 20000)},
        {"20000 × 20000 in the picture's data",
         file("inband.avif", coding(av1Configuration(), large)),
         tooLarge("inband.avif", 20000, 20000)},
    });
}

TEST_F(HostileRoadsTest, AFileRewrittenWhileItIsReadIsAtWorstDamaged)
{
    // A download still arriving, or a file saved over while the dialog previews it: cut short
    // and written again and again while it is loaded and previewed.
    const QImage larger = quarters(400, 300);
    // Each file is sound when whole, so a load that meets no cut succeeds.
    const std::pair<const char*, QByteArray> files[] = {
        {"rewritten.png", pngWith(larger, {})},
        {"rewritten.webp", webpWith(larger, {})},
        {"rewritten.tif", tiffWith(larger)},
        {"rewritten.heic", heifGrid(picture, 128, 128, 2, 2)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString path = file(QString::fromLatin1(name), bytes);
        const char* format = QByteArray(name).endsWith("tif")    ? "TIFF"
                             : QByteArray(name).endsWith("webp") ? "WebP"
                             : QByteArray(name).endsWith("heic") ? "HEIF"
                                                                 : "PNG";
        // A load may succeed, find the file damaged, or find a claim greater than what is left of
        // the file. Any other message fails the test.
        const QStringList outcomes = {QString(), damaged(QString::fromLatin1(name), format),
                                      excess};
        std::atomic<bool> done = false;
        // The thread has its own copy of the bytes but refers to path and done, so it must be
        // joined before this round of the loop ends.
        std::thread writer([&, data = bytes] {
            // Opened once and without truncation, so the same file changes under a reader that
            // already has it open.
            const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY);
            // The cuts run 1, 8, 57, 400, 2801 and so on, taken modulo the size, so they fall all
            // over the file and always below its full length.
            for (qsizetype cut = 1; !done; cut = (cut * 7 + 1) % data.size()) {
                if (ftruncate(descriptor, cut) != 0 ||
                    pwrite(descriptor, data.constData(), std::size_t(data.size()), 0) < 0)
                    break;
            }
            ::close(descriptor);
        });
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300) {
            const QString error = errorOf([&] { PictureLoader::load(path); });
            // An EXPECT lets the loop go on to the join. An ASSERT would return with the thread
            // still running, and destroying a joinable std::thread ends the process.
            EXPECT_TRUE(outcomes.contains(error)) << error.toStdString();
            // The result is not looked at, because it depends on the moment; what counts is that
            // the call returns.
            PictureLoader::preview(path, QSize(180, 180), StopRequest::never());
        }
        // Must come before the join, which would otherwise wait for a writer that has no reason to
        // stop.
        done = true;
        writer.join();
    }
}

TEST_F(HostileRoadsTest, APreviewNeverDecodesAThumbnailOverItsLimit)
{
    // A small picture whose thumbnail is a grid of 20000 × 20000.
    const CodedPicture& coded = codedPicture(picture);
    HeifFile heif;
    // Item 1 is the picture, item 2 its thumbnail and item 3 the thumbnail's only tile.
    heif.items = {{1, "hvc1", coded.data},
                  {2, "grid", gridData(1, 1, 20000, 20000), true},
                  {3, "hvc1", coded.data, true}};
    heif.properties = {coded.configuration, ispe(64, 64)};
    // The thumbnail's size property says 64 × 64, so its true size shows only in the grid data.
    heif.associations = {ipma({{1, {1, 2}}, {2, {2}}, {3, {1, 2}}})};
    heif.references = {reference("dimg", 2, {3}), reference("thmb", 2, {1})};
    const QString path = file("thumbnail.heic", heif.build());
    const PicturePreviewImage preview =
        PictureLoader::preview(path, QSize(180, 180), StopRequest::never());
    // The preview still reports the size of the picture itself, but carries no image.
    EXPECT_EQ(preview.size, QSize(64, 64));
    EXPECT_TRUE(preview.image.isNull());
    // The full load succeeds, so the oversized thumbnail does not make the picture unreadable.
    EXPECT_EQ(errorOf([&] { PictureLoader::load(path); }), QString());
}

} // namespace
} // namespace quoralis::test
