// The HEIF box reader on any bytes: it never reads outside the file, refuses only with the
// program's own error, and answers every question about every item it may be asked.
#include "convert/HeifItems.h"
#include "convert/PictureBytes.h"
#include "raster/AppError.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quoralis;
    try {
        PictureBytes bytes = PictureBytes::fromMemory({data, size});
        const HeifItems items = HeifItems::read(bytes);
        for (std::uint32_t item : {items.primary(), 1u, 2u, 3u}) {
            const HeifItems::Decoding decoding = items.decoding(item);
            if (decoding.pixels < 0)
                std::abort();
            if (const auto orientation = items.orientation(item))
                if (int(*orientation) < 1 || int(*orientation) > 8)
                    std::abort();
        }
    } catch (const AppError&) {
    }
    return 0;
}
