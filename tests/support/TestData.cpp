/*
 * Supplies the tests with paths, file access, fonts and bitmaps whose pixels are known in advance.
 * The data folders come from environment variables, and file errors are thrown so that a test
 * stops there.
 */
#include "tests/support/TestData.h"

#include "raster/AppError.h"

#include <QFile>

#include <stdexcept>

namespace quoralis {

// Stands in the outer namespace so that GoogleTest finds it through the bitmap's type.
void PrintTo(const TBitmap& bitmap, std::ostream* os)
{
    *os << "bitmap " << bitmap.Width() << "x" << bitmap.Height();
}

} // namespace quoralis

namespace quoralis::test {

QString dataPath(const QString& relative)
{
    return qEnvironmentVariable("QUORALIS_TEST_DATA_DIR") + QLatin1Char('/') + relative;
}

QString corpusPath(const QString& relative)
{
    return qEnvironmentVariable("QUORALIS_CORPUS_DIR") + QLatin1Char('/') + relative;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString errorOf(const std::function<void()>& action)
{
    // Only AppError is turned into text; other exceptions go on to the caller. An empty result
    // stands for no error.
    try {
        action();
    } catch (const AppError& error) {
        return error.message();
    }
    return {};
}

TFont arial(int height, TColor color)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Height = height;
    font.Color = color;
    return font;
}

TBitmap solidBitmap(int width, int height, TColor color)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, color);
    return bitmap;
}

// Colours depend on the position, so a shifted row or column shows up. Pixel (2, 1) gets 17, 10 ^
// 11 = 1 and 6.
TBitmap patternBitmap(int width, int height)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, makeColor(x * 7 + y * 3, x * 5 ^ y * 11, (x + 1) * (y + 1)));
    return bitmap;
}

} // namespace quoralis::test
