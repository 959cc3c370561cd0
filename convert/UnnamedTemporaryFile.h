#pragma once

#include "raster/AppError.h"

#include <QString>

namespace quoralis {

// A private file in the temporary folder that has no name from the start (or from the moment
// after it is made, where the file system cannot make nameless files): nothing is left behind
// whatever ends the program, a kill included. It is read and written through its descriptor,
// and its space is freed when it is closed.
class UnnamedTemporaryFile {
public:
    // Throws AppError::temporaryFolderFull() or AppError::cannotCreateTemporaryFile().
    UnnamedTemporaryFile();
    ~UnnamedTemporaryFile();
    UnnamedTemporaryFile(const UnnamedTemporaryFile&) = delete;
    UnnamedTemporaryFile& operator=(const UnnamedTemporaryFile&) = delete;

    int descriptor() const { return m_descriptor; }
    const QString& folder() const { return m_folder; }

    // What to tell the user when writing the file failed with the error number given.
    AppError writeError(int error) const;

private:
    QString m_folder;
    int m_descriptor = -1;
};

} // namespace quoralis
