// BMP bytes into a surface, and into the stamp's fits through the rows the fits take: anything
// but a picture or the program's own error is a finding.
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/BmpHeader.h"
#include "raster/BmpRowPicker.h"
#include "raster/BmpSource.h"
#include "raster/StampSampler.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Larger legal pictures only spend the run filling memory; every path fits in 64K pixels.
    constexpr std::int64_t maxPixels = 1 << 16;
    try {
        const auto header = quoralis::BmpHeader::parse({data, size}, size);
        if (std::int64_t(header.width) * header.height > maxPixels)
            return 0;
        quoralis::BmpDecoder::decode({data, size});
        quoralis::StampSampler sampler(header.width, header.height);
        quoralis::BmpRowPicker::pick(
            quoralis::BmpSource::fromBytes({data, size}), header, sampler.rowsNeeded(),
            [&](int y, const std::uint8_t* bgr) { sampler.takeRow(y, bgr); });
    } catch (const quoralis::AppError&) {
    }
    return 0;
}
