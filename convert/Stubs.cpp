// Placeholder bodies until the converters land.
#include "AppError.h"
#include "PatchJfifDensity.h"
#include "TBmpToJpeg.h"
#include "TJpegToBmp.h"

namespace quoralis {
void TJpegToBmp::Execute() { throw AppError::jpegError(0); }
void TJpegToBmp::convert(const QString&, QFileDevice&) { throw AppError::jpegError(0); }
// Throws before touching JpegFile, so an existing file stays as it was.
void TBmpToJpeg::Execute() { throw AppError::jpegError(0); }
// Does not throw, and gives the same empty array as for a surface without pixels.
QByteArray TBmpToJpeg::encode(const TBitmap&) { return {}; }
void PatchJfifDensity(const QString&, std::uint16_t, std::uint16_t) {}
bool patchJfifDensity(std::span<std::uint8_t>, std::uint16_t, std::uint16_t) { return false; }
} // namespace quoralis
