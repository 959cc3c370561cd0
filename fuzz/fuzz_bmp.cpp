// BMP bytes into a surface: anything but a picture or the program's own error is a finding.
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/BmpHeader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Larger legal pictures only spend the run filling memory; every path fits in 64K pixels.
    constexpr std::int64_t maxPixels = 1 << 16;
    try {
        const auto header = quoralis::BmpHeader::parse({data, size}, size);
        if (std::int64_t(header.width) * header.height <= maxPixels)
            quoralis::BmpDecoder::decode({data, size});
    } catch (const quoralis::AppError&) {
    }
    return 0;
}
