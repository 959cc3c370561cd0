/*
 * Turns byte arrays into surfaces, compares a surface with a reference picture and makes
 * predictable colour tables for the BMP tests. decodeBmp reads through a view from asSpan, so no
 * bytes are copied on the way in. makePalette takes its entries from paletteColor, so a test can
 * work out the colour an index should give without keeping the table.
 */
#include "tests/raster/BmpTestSupport.h"

#include "raster/AppError.h"
#include "raster/BmpDecoder.h"

#include <cstdlib>
#include <sstream>

namespace quoralis::test {

std::string differenceFrom(const TBitmap& bitmap, const QImage& reference, int tolerance)
{
    std::ostringstream out;
    if (reference.isNull())
        return "no reference picture";
    // The loop runs to the reference's size, so unequal sizes must return before it reads the
    // surface.
    if (bitmap.Width() != reference.width() || bitmap.Height() != reference.height()) {
        out << "size " << bitmap.Width() << "x" << bitmap.Height() << ", expected "
            << reference.width() << "x" << reference.height();
        return out.str();
    }
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb expected = reference.pixel(x, y);
            const TColor actual = bitmap.pixel(x, y);
            const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
            if (qAlpha(expected) != 255 ||
                (near(redOf(actual), qRed(expected)) && near(greenOf(actual), qGreen(expected)) &&
                 near(blueOf(actual), qBlue(expected))))
                continue;
            if (differing++ == 0)
                out << "first at (" << x << ", " << y << "): rgb(" << redOf(actual) << ", "
                    << greenOf(actual) << ", " << blueOf(actual) << "), expected rgb("
                    << qRed(expected) << ", " << qGreen(expected) << ", " << qBlue(expected) << ")";
        }
    }
    if (differing > 0)
        out << "; " << differing << " pixels differ";
    return out.str();
}

// The span only borrows the bytes, so the array must outlive it and stay unchanged.
std::span<const std::uint8_t> asSpan(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

TBitmap decodeBmp(const QByteArray& bytes)
{
    return BmpDecoder::decode(asSpan(bytes));
}

TColor paletteColor(int index)
{
    // Index 3 gives red 116, green 252 and blue 133.
    return makeColor(index * 37 + 5, 255 - index, index * 11 + 100);
}

std::vector<TColor> makePalette(int size)
{
    std::vector<TColor> palette;
    for (int i = 0; i < size; ++i)
        palette.push_back(paletteColor(i));
    return palette;
}

} // namespace quoralis::test
