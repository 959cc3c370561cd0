/*
 * Checks the target, then writes through QSaveFile, raising the same error for each failure.
 */
#include "convert/AtomicFile.h"

#include "convert/WritableTarget.h"
#include "raster/AppError.h"

#include <QSaveFile>

namespace quoralis {

void AtomicFile::write(const QString& path, const QByteArray& bytes)
{
    if (!isWritableTarget(path))
        throw AppError::cannotCreateFile(path);
    QSaveFile file(path);
    // Without a successful commit, QSaveFile discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError::cannotCreateFile(path);
}

} // namespace quoralis
