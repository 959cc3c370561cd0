// The reader of EXIF blocks' orientation on any bytes: it never reads outside the block, and every
// orientation it gives is one of the eight. (The PNG, WebP and TIFF chunk readers have
// fuzz_chunks, the HEIF box reader fuzz_heif_boxes.)
#include "convert/ExifOrientation.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const quoralis::Orientation orientation = quoralis::exifOrientation({data, size});
    if (int(orientation) < 1 || int(orientation) > 8)
        std::abort();
    return 0;
}
