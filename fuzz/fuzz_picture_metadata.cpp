// The orientation and profile readers of PNG, WebP and HEIF files, and EXIF blocks, on any bytes:
// they never read outside the file, and every orientation they give is one of the eight.
#include "convert/ChunkMetadata.h"
#include "convert/ExifOrientation.h"
#include "convert/HeifTransforms.h"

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
    check(readPngMetadata(bytes).orientation);
    check(readWebpMetadata(bytes).orientation);
    if (const auto heif = readHeifOrientation(bytes))
        check(*heif);
    return 0;
}
