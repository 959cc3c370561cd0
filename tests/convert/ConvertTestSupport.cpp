/*
 * Gives the conversion tests their outside references: it runs the JPEG command-line tools and
 * turns bitmap files into QImages that can be compared pixel by pixel. decodeWithDjpeg goes
 * through runTool and reads the file the tool wrote, while readBmp24 reads bytes by hand so that
 * it can check the whole layout. Failures are reported to the running test and also returned, as a
 * null image or false.
 */
#include "tests/convert/ConvertTestSupport.h"

#include "raster/AppError.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace quoralis::test {

namespace {

// Goes from the highest byte down, so 44 02 gives 2, then 2 * 256 + 68 = 580. The cast keeps bytes
// above 127 from being sign-extended.
std::uint32_t le(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

} // namespace

QImage readBmp24(const QByteArray& file)
{
    // The header fields are read at fixed offsets up to byte 54, so a shorter file must be turned
    // away first.
    if (file.size() < 54) {
        ADD_FAILURE() << "a BMP file of " << file.size() << " bytes";
        return {};
    }
    const int width = int(le(file, 18, 4)), height = int(le(file, 22, 4));
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of pixels and a
    // stride of 16.
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    const qsizetype pixelBytes = stride * height;
    const bool headerRight =
        file.startsWith("BM") && le(file, 2, 4) == 54 + pixelBytes && le(file, 6, 4) == 0 &&
        le(file, 10, 4) == 54 && le(file, 14, 4) == 40 && width > 0 && height > 0 &&
        le(file, 26, 2) == 1 && le(file, 28, 2) == 24 && le(file, 30, 4) == 0 &&
        le(file, 34, 4) == pixelBytes && file.size() == 54 + pixelBytes;
    if (!headerRight) {
        ADD_FAILURE() << "not the 24-bit BMP layout: " << file.left(54).toHex(' ').toStdString();
        return {};
    }
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // The file stores the bottom row first, so row 0 of the image is the last one in the file.
        const char* row = file.constData() + 54 + (height - 1 - y) * stride;
        std::uint8_t* out = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // The file has blue, green, red; the image wants red, green, blue.
            out[3 * x] = std::uint8_t(row[3 * x + 2]);
            out[3 * x + 1] = std::uint8_t(row[3 * x + 1]);
            out[3 * x + 2] = std::uint8_t(row[3 * x]);
        }
        for (qsizetype pad = qsizetype(width) * 3; pad < stride; ++pad)
            if (row[pad] != 0) {
                ADD_FAILURE() << "padding byte not zero in row " << y;
                return {};
            }
    }
    return image;
}

bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that does not start, or runs longer than a minute, leaves this false and counts as a
    // failure.
    const bool finished = process.waitForFinished(60000);
    // djpeg ends with 2 when the file drew warnings, which is no failure here.
    const bool ran = finished && process.exitStatus() == QProcess::NormalExit &&
                     (process.exitCode() == 0 || process.exitCode() == 2);
    EXPECT_TRUE(ran) << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                     << process.errorString().toStdString()
                     << process.readAllStandardError().toStdString();
    return ran;
}

QImage decodeWithDjpeg(const QString& jpegPath, bool grey, const QString& workFolder)
{
    const QString out = workFolder + QStringLiteral("/djpeg.bmp");
    QStringList arguments{"-dct", "float", "-bmp", "-outfile", out};
    if (grey)
        arguments << "-colors"
                  << "236"
                  << "-dither"
                  << "fs";
    if (!runTool(QStringLiteral("djpeg"), arguments << jpegPath))
        return {};
    // With "-colors" the tool writes a palette picture, so both kinds are brought to one format
    // for comparing.
    return QImage(out, "BMP").convertToFormat(QImage::Format_RGB888);
}

} // namespace quoralis::test
