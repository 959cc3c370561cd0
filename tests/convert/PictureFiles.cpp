/*
 * Makes small picture files in a test's folder and measures how far the fits read back from them
 * stray from the expected ones. A test draws an upright picture, turns it into the layout a camera
 * would store, and writes it with Qt, an outside tool or libheif, adding the orientation that
 * undoes the turn. The upright picture also goes straight through the fitter, and that result is
 * the yardstick for the two comparisons. Problems while making files are mostly recorded as
 * non-fatal test failures, so the path of a file comes back even when writing it failed.
 */
#include "tests/convert/PictureFiles.h"

#include "raster/StampFitter.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <libheif/heif.h>

namespace quoralis::test {

namespace {

// Runs a program without a shell, so paths need no quoting. A program that cannot start, takes
// over 60 seconds, crashes or exits with a code other than 0 counts as failed; the failure is
// recorded here with the program's error output, and the result lets the caller stop.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool ran = process.waitForFinished(60000) &&
                     process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(ran) << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                     << process.errorString().toStdString()
                     << process.readAllStandardError().toStdString();
    return ran;
}

heif_orientation heifOrientation(Orientation orientation)
{
    return heif_orientation(int(orientation)); // the same eight values, in the same order
}

// The largest channel difference of each pixel of two pictures of one size.
std::vector<int> differences(const TBitmap& a, const TBitmap& b)
{
    // Both pictures must have the same size, which the callers check first: the loops take their
    // bounds from a alone and index b with them. One entry per pixel comes out, row by row;
    // channel differences of 3, 10 and 7 give 10.
    std::vector<int> result;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width() * 3; x += 3) {
            int largest = 0;
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(a.scanLine(y)[x + c] - b.scanLine(y)[x + c]));
            result.push_back(largest);
        }
    return result;
}

} // namespace

QString PictureFiles::write(const QString& name, const QImage& image) const
{
    const QString file = path(name);
    // With no format given, Qt picks the writer from the file name's extension.
    EXPECT_TRUE(image.save(file, nullptr, 95)) << file.toStdString();
    return file;
}

bool PictureFiles::magick(const QStringList& arguments) const
{
    QStringList expanded;
    // Only a leading "@" is replaced, so options such as "-depth" and their values pass through as
    // they are.
    for (const QString& argument : arguments)
        expanded << (argument.startsWith(QLatin1Char('@')) ? path(argument.mid(1)) : argument);
    return run(QStringLiteral("convert"), expanded);
}

bool PictureFiles::tagOrientations(const std::vector<std::pair<QString, Orientation>>& files) const
{
    // One run for all the files: exiftool takes a second to start.
    QFile arguments(path(QStringLiteral("exiftool.args")));
    if (!arguments.open(QIODevice::WriteOnly))
        return false;
    // Each file gets its own command, one argument to a line and closed by -execute, so that each
    // can have a different value. -n makes exiftool take the orientation as a number instead of a
    // phrase, and -overwrite_original keeps it from leaving a backup copy beside the file.
    for (const auto& [name, orientation] : files)
        arguments.write(QStringLiteral("-n\n-overwrite_original\n-Orientation=%1\n%2\n-execute\n")
                            .arg(int(orientation))
                            .arg(path(name))
                            .toUtf8());
    // Closing flushes the buffered lines; exiftool might otherwise read a file that is still
    // incomplete.
    arguments.close();
    return run(QStringLiteral("exiftool"), {"-q", "-@", arguments.fileName()});
}

QString PictureFiles::heif(const QString& name, const QImage& stored, Orientation orientation,
                           bool avif) const
{
    const QImage rgb = stored.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(
        context, avif ? heif_compression_AV1 : heif_compression_HEVC, &encoder);
    EXPECT_NE(encoder, nullptr);
    heif_encoder_set_lossy_quality(encoder, 95);
    // Full colour resolution keeps the hard edges between coloured blocks from bleeding, which
    // would count as codec error in the comparison.
    heif_encoder_set_parameter(encoder, "chroma", "444");
    if (!avif)
        heif_encoder_set_parameter(encoder, "preset", "ultrafast");
    else
        heif_encoder_set_parameter(encoder, "speed", "9");
    heif_image* image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                      &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Copied row by row because the two sides may pad their rows differently: at 150 pixels a row
    // holds 450 bytes, which QImage rounds up to 452, while libheif reports its own stride.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + y * stride, rgb.constScanLine(y), std::size_t(rgb.width()) * 3);
    heif_encoding_options* options = heif_encoding_options_alloc();
    // The pixels are encoded just as stored; the turn is only described in the file, and carrying
    // it out is left to the reader.
    options->image_orientation = heifOrientation(orientation);
    const heif_error encoded = heif_context_encode_image(context, image, encoder, options, nullptr);
    EXPECT_EQ(encoded.code, heif_error_Ok) << encoded.message;
    const QString file = path(name);
    const heif_error written = heif_context_write_to_file(context, file.toLocal8Bit().constData());
    EXPECT_EQ(written.code, heif_error_Ok) << written.message;
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return file;
}

QImage blocksPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    constexpr int columns = 6, rows = 4;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // The extra pixel closes the gaps that integer division leaves. At a width of 100 the
            // second block starts at 16 and the third at 33, but 100 / 6 is only 16, so column 32
            // would stay unpainted in an image that starts uninitialised. Later blocks paint over
            // any overlap.
            const QRect block(column * width / columns, row * height / rows, width / columns + 1,
                              height / rows + 1);
            QLinearGradient gradient(block.topLeft(), block.bottomRight());
            // Hues run from 0 to 23 * 359 / 24 = 344, so no two blocks share one and the last does
            // not come round to the first one's red.
            const int hue = (row * columns + column) * 359 / (rows * columns);
            gradient.setColorAt(0, QColor::fromHsv(hue, 200, 230));
            gradient.setColorAt(1, QColor::fromHsv(hue, 255, 170));
            painter.fillRect(block, gradient);
        }
    return image;
}

QImage storedAs(const QImage& upright, Orientation orientation)
{
    // Turns first and mirrors left to right afterwards; the order matters for the quarter turns,
    // where swapping it would exchange Transpose and Transverse.
    const auto turned = [&](int degreesClockwise, bool mirror) {
        const QImage image = upright.transformed(QTransform().rotate(degreesClockwise));
        return mirror ? image.mirrored(true, false) : image;
    };
    // Each case applies the inverse of what the tag asks of a viewer. Rotate90 is shown by a
    // clockwise quarter turn, so it is stored turned anticlockwise, and Rotate270 the other way
    // round. The half turn, the mirrors, Transpose and Transverse undo themselves.
    switch (orientation) {
    case Orientation::Normal:
        return upright;
    case Orientation::MirrorHorizontal:
        return turned(0, true);
    case Orientation::Rotate180:
        return turned(180, false);
    case Orientation::MirrorVertical:
        return turned(180, true);
    case Orientation::Transpose:
        return turned(90, true);
    case Orientation::Rotate90:
        return turned(-90, false);
    case Orientation::Transverse:
        return turned(-90, true);
    case Orientation::Rotate270:
        return turned(90, false);
    }
    // Reached only by a value outside the eight cases.
    return upright;
}

FittedPicture fittedUpright(const QImage& upright)
{
    FittedPicture fitted;
    StampFitter::fit(TBitmap::fromImage(upright.convertToFormat(TBitmap::pixelFormat)),
                     fitted.stamp, fitted.inset, [] {});
    return fitted;
}

::testing::AssertionResult withinCodecError(const FittedPicture& actual,
                                            const FittedPicture& expected)
{
    for (const auto& [a, b] :
         {std::pair{&actual.stamp, &expected.stamp}, std::pair{&actual.inset, &expected.inset}}) {
        if (a->Width() != b->Width() || a->Height() != b->Height())
            return ::testing::AssertionFailure() << "sizes differ";
        const std::vector<int> d = differences(*a, *b);
        double sum = 0;
        std::size_t large = 0;
        for (int v : d) {
            sum += v;
            // Adds 1 for each pixel over 48.
            large += v > 48;
        }
        const double mean = sum / double(d.size()), largeShare = double(large) / double(d.size());
        // Both limits must hold: the mean catches a slight shift over the whole picture, the share
        // a strong error in a part of it. Of 10,000 pixels, at most 300 may be off by more than
        // 48.
        if (mean > 6 || largeShare > 0.03)
            return ::testing::AssertionFailure()
                   << "mean difference " << mean << ", share of large ones " << largeShare;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult closeTo(const FittedPicture& actual, const FittedPicture& expected,
                                   int tolerance)
{
    for (const auto& [a, b] :
         {std::pair{&actual.stamp, &expected.stamp}, std::pair{&actual.inset, &expected.inset}}) {
        if (a->Width() != b->Width() || a->Height() != b->Height())
            return ::testing::AssertionFailure() << "sizes differ";
        const std::vector<int> d = differences(*a, *b);
        // A single pixel over the tolerance fails the picture, and a tolerance of 0 demands equal
        // pixels.
        const int largest = *std::max_element(d.begin(), d.end());
        if (largest > tolerance)
            return ::testing::AssertionFailure() << "a channel differs by " << largest;
    }
    return ::testing::AssertionSuccess();
}

} // namespace quoralis::test
