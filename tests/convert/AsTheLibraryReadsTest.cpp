// What a picture file says besides its pixels, read as the format's own library reads it: HEIF
// turns and mirrors as libheif applies them, colour profiles only where they describe the
// pixels, and every sample format Qt's readers decode.
#include "convert/PictureLoader.h"
#include "raster/AppError.h"
#include "tests/convert/HostileFiles.h"
#include "tests/convert/PictureFiles.h"
#include "tests/support/TestData.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <libheif/heif.h>

namespace quoralis::test {
namespace {

using namespace hostile;

// The primary picture as libheif decodes it with its transformations applied; null when it
// refuses the file.
QImage decodedByLibheif(const QString& path, bool refusalExpected = false)
{
    // The handle and the image start null and each step runs only while error is still Ok, so the
    // single clean-up at the end fits whichever step failed.
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    QImage decoded;
    heif_error error =
        heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr);
    if (error.code == heif_error_Ok)
        error = heif_context_get_primary_image_handle(context, &handle);
    if (error.code == heif_error_Ok)
        error = heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                                  nullptr);
    if (error.code == heif_error_Ok) {
        int stride = 0;
        const std::uint8_t* pixels =
            heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
        // This QImage constructor only wraps libheif's memory, using its stride because rows may
        // be padded. The copy owns its pixels and so outlives the release of the image below.
        decoded = QImage(pixels, heif_image_get_width(image, heif_channel_interleaved),
                         heif_image_get_height(image, heif_channel_interleaved), stride,
                         QImage::Format_RGB888)
                      .copy();
    } else if (!refusalExpected) {
        // The test is marked as failed but goes on, and the caller gets a null picture. A caller
        // that expects the refusal gets the same null picture without a failure.
        ADD_FAILURE() << "libheif: " << error.message;
    }
    if (image)
        heif_image_release(image);
    if (handle)
        heif_image_handle_release(handle);
    heif_context_free(context);
    return decoded;
}

// The fixture is built anew for each test, so each has its own temporary folder, removed with its
// files afterwards. A name used again within a test, such as turned.heic, stands for the same
// path, written anew for each case.
class AsTheLibraryReadsTest : public testing::Test {
protected:
    QTemporaryDir folder;

    QString file(const QString& name, const QByteArray& bytes)
    {
        writeFile(folder.filePath(name), bytes);
        return folder.filePath(name);
    }
};

TEST_F(AsTheLibraryReadsTest, HeifTurnsAndMirrorsAsLibheifAppliesThem)
{
    // The cases share these coded pixels and this property list; only the associations differ, so
    // a different result comes from how those are read.
    const CodedPicture& coded = codedPicture(blocksPicture(64, 48));
    // Properties 3 to 6: a quarter turn, a half turn, the two mirrors.
    const QList<QByteArray> properties = {
        coded.configuration, ispe(64, 48), irot(1), irot(2), imir(0), imir(1)};
    // In ipma the item's number comes first, then positions in the property list, counted from 1.
    // {1, {1, 2, 3}} gives item 1 its configuration, its size and the quarter turn. The order
    // matters: 3, 5 turns and then mirrors, while 6, 3 mirrors and then turns. Each ipma call
    // makes a box of its own, so two entries for item 1 can share a box or stand in separate ones.
    const struct {
        const char* name;
        QList<QByteArray> associations;
        bool refused = false; // by libheif
    } cases[] = {
        {"a quarter turn", {ipma({{1, {1, 2, 3}}})}},
        {"a second association of the item", {ipma({{1, {1, 2, 3}}, {1, {1, 2, 4}}})}},
        {"a second association box", {ipma({{1, {1, 2, 3}}}), ipma({{1, {1, 2, 4}}})}},
        {"turned, then mirrored", {ipma({{1, {1, 2, 3, 5}}})}},
        {"mirrored, then turned", {ipma({{1, {1, 2, 6, 3}}})}},
        {"a turn listed twice", {ipma({{1, {1, 2, 3, 3}}})}, true},
        {"two turns", {ipma({{1, {1, 2, 3, 4}}})}, true},
        {"two mirrors", {ipma({{1, {1, 2, 5, 6}}})}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeifFile heif;
        heif.items = {{1, "hvc1", coded.data}};
        heif.properties = properties;
        heif.associations = c.associations;
        const QString path = file(QStringLiteral("turned.heic"), heif.build());
        const QImage theirs = decodedByLibheif(path, c.refused);
        // A file libheif refuses must fail in the loader with the not-readable message for HEIF.
        // Otherwise libheif's picture, already turned and mirrored, is fitted and compared within
        // codec error, not for equal pixels.
        if (c.refused)
            EXPECT_EQ(errorOf([&] { PictureLoader::load(path); }),
                      AppError::pictureNotReadable(path, "HEIF").message());
        else
            EXPECT_TRUE(withinCodecError(PictureLoader::load(path), fittedUpright(theirs)));
    }
}

TEST_F(AsTheLibraryReadsTest, AProfileOfOtherColoursThanThePixelsIsIgnored)
{
    const QImage picture = blocksPicture(64, 48);
    const CodedPicture& coded = codedPicture(picture);
    // These profiles are read from the system's Ghostscript folder, so the test needs them
    // installed there.
    const auto profile = [](const char* name) {
        return readFile(QStringLiteral("/usr/share/color/icc/ghostscript/%1").arg(name));
    };
    // The profile box is property 3. Given an empty profile, the box is still written, with only
    // its type "prof", and that file serves as the HEIF reference.
    const auto heifWithProfile = [&](const QByteArray& iccProfile) {
        HeifFile heif;
        heif.items = {{1, "hvc1", coded.data}};
        heif.properties = {coded.configuration, ispe(64, 48), box("colr", "prof" + iccProfile)};
        heif.associations = {ipma({{1, {1, 2, 3}}})};
        return heif.build();
    };
    const auto tiffWithProfile = [&](const QByteArray& iccProfile) {
        constexpr std::uint16_t iccTag = 34675, undefined = 7;
        const auto size = std::uint32_t(iccProfile.size());
        // The profile is appended to the finished TIFF, so its offset is the length of the file
        // before it. The first build, with offset 0, only measures that length: if it comes to
        // 30000 bytes, the second build records 30000 and the profile starts there. This holds
        // because an offset takes the same space whatever its value.
        const auto at = std::uint32_t(tiffWith(picture, {{iccTag, undefined, size, 0}}).size());
        return tiffWith(picture, {{iccTag, undefined, size, at}}) + iccProfile;
    };
    const QByteArray sgray = profile("sgray.icc"), cmyk = profile("default_cmyk.icc");
    ASSERT_FALSE(sgray.isEmpty());
    // Each format has its own reference, so differences between the formats' coding do not enter
    // the comparison.
    const FittedPicture heif = PictureLoader::load(file("plain.heic", heifWithProfile({})));
    const FittedPicture tiff = PictureLoader::load(file("plain.tif", tiffWith(picture)));
    const FittedPicture webp = PictureLoader::load(file("plain.webp", webpWith(picture, {})));
    for (const auto& [name, iccProfile] : {std::pair{"grey", sgray}, std::pair{"CMYK", cmyk}}) {
        SCOPED_TRACE(name);
        const FittedPicture fromHeif =
            PictureLoader::load(file("p.heic", heifWithProfile(iccProfile)));
        // Equality can be exact because both files carry the same coded pixels and differ only in
        // the profile. A grey or CMYK profile that was applied to these RGB pixels would show as a
        // difference.
        EXPECT_EQ(fromHeif.stamp, heif.stamp);
        const FittedPicture fromTiff =
            PictureLoader::load(file("p.tif", tiffWithProfile(iccProfile)));
        EXPECT_EQ(fromTiff.stamp, tiff.stamp);
        const FittedPicture fromWebp =
            PictureLoader::load(file("p.webp", webpWith(picture, riffChunk("ICCP", iccProfile))));
        EXPECT_EQ(fromWebp.stamp, webp.stamp);
    }
}

TEST_F(AsTheLibraryReadsTest, EverySampleFormatLoads)
{
    PictureFiles files(folder.path());
    const QImage picture = blocksPicture(150, 96);
    files.write("plain.png", picture);
    const FittedPicture expected = fittedUpright(picture);
    const struct {
        const char* name;
        // The switches set how ImageMagick stores the samples: 16-bit integers, 32-bit floats or
        // 16-bit half floats. "-alpha opaque" adds a fourth sample that is fully opaque, so the
        // layout changes while the colours stay the same and one expected picture serves all the
        // files.
        QStringList switches;
    } formats[] = {
        {"16-bit.tif", {"-depth", "16"}},
        {"16-bit-alpha.tif", {"-depth", "16", "-alpha", "opaque"}},
        {"float.tif", {"-depth", "32", "-define", "quantum:format=floating-point"}},
        {"float-alpha.tif",
         {"-depth", "32", "-define", "quantum:format=floating-point", "-alpha", "opaque"}},
        {"half-float.tif", {"-depth", "16", "-define", "quantum:format=floating-point"}},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(files.magick(QStringList{"@plain.png"} + f.switches +
                                 QStringList{QStringLiteral("@%1").arg(f.name)}));
        // Converting the samples to another depth and back may round them, so the result need only
        // be close to the picture read from memory.
        EXPECT_TRUE(closeTo(PictureLoader::load(files.path(f.name)), expected, 1));
    }
}

TEST_F(AsTheLibraryReadsTest, AFloatingPointPictureOverQtsOwnAllocationLimitLoads)
{
    // 16 bytes a pixel, 139 MB decoded: over the 128 MiB Qt's readers take by default, far under
    // the program's limits.
    PictureFiles files(folder.path());
    // The expected picture is made in memory with the size and colour given to ImageMagick below,
    // so it does not depend on reading the large file.
    QImage picture(3000, 2900, QImage::Format_RGB888);
    picture.fill(QColor(200, 40, 90));
    // With the alpha channel a pixel has four 32-bit samples: 3000 x 2900 x 16 is 139,200,000
    // bytes, just over 128 MiB, which is 134,217,728. A smaller picture could fall under that
    // limit and the test would no longer reach it. Zip compression shrinks only the file on disk,
    // not the decoded size that counts here.
    ASSERT_TRUE(files.magick({"-size", "3000x2900", "xc:rgb(200,40,90)", "-depth", "32", "-define",
                              "quantum:format=floating-point", "-alpha", "opaque", "-compress",
                              "zip", "@float.tif"}));
    EXPECT_TRUE(closeTo(PictureLoader::load(files.path("float.tif")), fittedUpright(picture), 1));
}

} // namespace
} // namespace quoralis::test
