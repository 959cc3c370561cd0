#include "raster/BmpDecoder.h"

#include "raster/AppError.h"
#include "raster/BmpHeader.h"
#include "raster/BmpRleDecoder.h"
#include "raster/BmpRowReader.h"
#include "raster/BmpSource.h"
#include "raster/PixelBuffer.h"
#include "raster/RegularFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace quoralis {

namespace {

// Rows of the surface's own layout go straight from the file in reads of this size; other rows
// pass through a buffer of the smaller size on their way to conversion.
constexpr std::uint64_t directBandBytes = std::uint64_t(16) << 20;
constexpr std::uint64_t convertedBandBytes = std::uint64_t(1) << 20;

QImage allocateSurface(const BmpHeader& header)
{
    QImage image = PixelBuffer::allocate(header.width, header.height, TBitmap::pixelFormat);
    if (image.isNull())
        throw AppError::outOfMemory();
    return image;
}

void fillBlack(QImage& image, int y, int fromPixel)
{
    std::memset(image.scanLine(y) + std::size_t(fromPixel) * 3, 0,
                std::size_t(image.width() - fromPixel) * 3);
}

// Reads uncompressed rows band by band. A file that ends early leaves its missing pixels black.
void readRows(const BmpSource& source, const BmpHeader& header, QImage& image)
{
    const int height = header.height;
    const std::uint64_t rowBytes = header.rowBytes;
    const auto surfaceY = [&](int fileRow) {
        return header.topDown ? fileRow : height - 1 - fileRow;
    };
    // 24-bit rows are byte for byte the surface's rows, padding included: no conversion at all.
    const bool direct = header.encoding == BmpHeader::Encoding::Bgr24 &&
                        std::uint64_t(image.bytesPerLine()) == rowBytes;
    const std::uint64_t bandBytes = direct ? directBandBytes : convertedBandBytes;
    const int bandRows = int(std::clamp<std::uint64_t>(bandBytes / rowBytes, 1,
                                                       std::min<std::uint64_t>(IOV_MAX, height)));
    const BmpRowReader reader(header);
    // Only the bytes a read fills are converted, so the buffer needs no clearing.
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(
        direct ? 0 : std::size_t(rowBytes) * std::size_t(bandRows));
    std::vector<iovec> pieces(std::size_t(direct ? bandRows : 1));

    for (int first = 0; first < height; first += bandRows) {
        const int rows = std::min(bandRows, height - first);
        const std::uint64_t offset = header.pixelOffset + std::uint64_t(first) * rowBytes;
        std::uint64_t got;
        if (direct) {
            for (int j = 0; j < rows; ++j)
                pieces[std::size_t(j)] =
                    iovec{image.scanLine(surfaceY(first + j)), std::size_t(rowBytes)};
            got = source.read(offset, std::span(pieces.data(), std::size_t(rows)));
        } else {
            got = source.read(offset, buffer.get(), rowBytes * std::uint64_t(rows));
            for (std::uint64_t j = 0; j < got / rowBytes; ++j)
                reader.convert(buffer.get() + j * rowBytes,
                               image.scanLine(surfaceY(first + int(j))), header.width);
        }
        const int whole = int(got / rowBytes);
        if (whole == rows)
            continue;
        // The file ends inside row `first + whole`: keep its whole pixels, blacken the rest.
        const int partialY = surfaceY(first + whole);
        const int pixels = reader.pixelsIn(got % rowBytes);
        if (!direct)
            reader.convert(buffer.get() + std::size_t(whole) * rowBytes, image.scanLine(partialY),
                           pixels);
        fillBlack(image, partialY, pixels);
        for (int row = first + whole + 1; row < height; ++row)
            fillBlack(image, surfaceY(row), 0);
        return;
    }
}

// The run-length decoder draws straight into the surface, black beforehand.
class SurfaceRows : public BmpRleDecoder::Rows {
public:
    explicit SurfaceRows(QImage& image) : m_image(image)
    {
        std::memset(image.bits(), 0, std::size_t(image.sizeInBytes()));
    }
    std::uint8_t* begin(int y) override { return m_image.scanLine(y); }
    void end(int) override {}

private:
    QImage& m_image;
};

void readRunLengths(const BmpSource& source, const BmpHeader& header, QImage& image)
{
    SurfaceRows rows(image);
    BmpRleDecoder::decode(header, source, rows);
}

TBitmap decodeSource(const BmpSource& source)
{
    const BmpHeader header = BmpHeader::read(source);
    QImage image = allocateSurface(header);
    if (header.isCompressed())
        readRunLengths(source, header, image);
    else
        readRows(source, header, image);
    return TBitmap::fromImage(std::move(image));
}

} // namespace

TBitmap BmpDecoder::decode(std::span<const std::uint8_t> bytes)
{
    return decodeSource(BmpSource::fromBytes(bytes));
}

TBitmap BmpDecoder::decodeFile(const QString& path)
{
    const RegularFile file(path);
    return decodeSource(BmpSource::fromFile(file.descriptor(), file.size()));
}

} // namespace quoralis
