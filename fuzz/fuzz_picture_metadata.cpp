// The orientation and profile readers of JPEG and EXIF data on any bytes: they never read outside
// the file, and every orientation they give is one of the eight.
#include "convert/ExifOrientation.h"
#include "convert/JpegMetadata.h"

#include <cstdlib>

namespace {

void check(quoralis::Orientation orientation)
{
    if (int(orientation) < 1 || int(orientation) > 8)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quoralis;
    const std::span<const std::uint8_t> bytes(data, size);
    check(exifOrientation(bytes));
    const PictureMetadata jpeg = readJpegMetadata(bytes);
    check(jpeg.orientation);
    if (std::size_t(jpeg.iccProfile.size()) > size)
        std::abort();
    return 0;
}
