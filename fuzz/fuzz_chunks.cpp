// The walks of PNG chunks, RIFF (WebP) chunks and TIFF directories on any bytes: they never read
// outside the file, refuse only with the program's own error, and give an end inside the file
// and an orientation that is one of the eight.
#include "convert/ChunkMetadata.h"
#include "convert/PictureBytes.h"
#include "convert/TiffDirectory.h"
#include "raster/AppError.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quoralis;
    const auto inside = [&](Orientation orientation, std::uint64_t end) {
        if (int(orientation) < 1 || int(orientation) > 8 || end > size)
            std::abort();
    };
    try {
        PictureBytes bytes = PictureBytes::fromMemory({data, size});
        const PngMetadata png = readPngMetadata(bytes);
        inside(png.orientation, png.end);
    } catch (const AppError&) {
    }
    try {
        PictureBytes bytes = PictureBytes::fromMemory({data, size});
        const WebpMetadata webp = readWebpMetadata(bytes);
        inside(webp.orientation, webp.end);
        if (std::size_t(webp.iccProfile.size()) > size)
            std::abort();
    } catch (const AppError&) {
    }
    try {
        PictureBytes bytes = PictureBytes::fromMemory({data, size});
        checkTiffDirectory(bytes);
    } catch (const AppError&) {
    }
    return 0;
}
