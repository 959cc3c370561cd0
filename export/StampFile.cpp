#include "StampFile.h"

#include "AtomicFile.h"
#include "PatchJfifDensity.h"
#include "TBmpToJpeg.h"

namespace quoralis {

void StampFile::save(const TBitmap& stamp, const QString& path)
{
    QByteArray bytes = TBmpToJpeg::encode(stamp);
    patchJfifDensity(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), size_t(bytes.size())),
                     dotsPerInch, dotsPerInch);
    AtomicFile::write(path, bytes);
}

} // namespace quoralis
