#include "BmpDecoder.h"

#include "AppError.h"

namespace quoralis {

TBitmap BmpDecoder::decode(std::span<const std::uint8_t>)
{
    throw AppError::bitmapNotValid();
}

TBitmap BmpDecoder::decodeFile(const QString& path)
{
    throw AppError::cannotOpenFile(path);
}

} // namespace quoralis
