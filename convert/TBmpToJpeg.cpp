/*
 * Compresses a bitmap in memory before writing, so a failed compression leaves the target file
 * alone.
 */
#include "convert/TBmpToJpeg.h"

#include "convert/AtomicFile.h"
#include "convert/JpegCompressor.h"
#include "raster/TBitmap.h"

namespace quoralis {

void TBmpToJpeg::Execute()
{
    // A null Image passes empty bytes to the write.
    AtomicFile::write(JpegFile, Image ? encode(*Image) : QByteArray());
}

QByteArray TBmpToJpeg::encode(const TBitmap& bitmap)
{
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
        return {};
    JpegCompressor compressor;
    return compressor.compress(bitmap);
}

} // namespace quoralis
