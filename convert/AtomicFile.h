#pragma once

#include <QByteArray>
#include <QString>

namespace quoralis {

// Replaces a file whole or not at all: the bytes go to a temporary file beside it, which takes
// its name only once everything is written. On failure the old file keeps its content and no
// temporary file is left. Only a regular file (or a link to one) is ever replaced.
class AtomicFile {
public:
    // Throws AppError::cannotCreateFile() when the file cannot be written.
    static void write(const QString& path, const QByteArray& bytes);
};

} // namespace quoralis
