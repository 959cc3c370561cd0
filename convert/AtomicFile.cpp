#include "convert/AtomicFile.h"

#include "raster/AppError.h"

#include <QSaveFile>

namespace quoralis {

void AtomicFile::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError::cannotCreateFile(path);
}

} // namespace quoralis
