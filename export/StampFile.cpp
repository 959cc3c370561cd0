#include "export/StampFile.h"

#include "convert/AtomicFile.h"
#include "convert/PatchJfifDensity.h"
#include "convert/TBmpToJpeg.h"

namespace quoralis {

void StampFile::save(const TBitmap& stamp, const QString& path)
{
    QByteArray bytes = TBmpToJpeg::encode(stamp);
    patchJfifDensityInMemory(
        std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), size_t(bytes.size())), dotsPerInch,
        dotsPerInch);
    AtomicFile::write(path, bytes);
}

} // namespace quoralis
