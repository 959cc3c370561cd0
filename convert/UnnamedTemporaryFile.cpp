/*
 * Opens a nameless file in the temporary folder and owns its descriptor until destruction. The
 * constructor tries O_TMPFILE first, then a named file unlinked at once, and throws if neither
 * works. Creation and write errors are both sorted by isFull, so a lack of room is reported alike
 * at either stage.
 */
#include "convert/UnnamedTemporaryFile.h"

#include "raster/Logging.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quoralis {

namespace {

bool isFull(int error)
{
    // A full disk, a used-up quota, or a file-size limit on the process: no room either way.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// A named private file, unlinked at once: for file systems without O_TMPFILE.
int createAndUnlink(const QByteArray& folder)
{
    // mkostemp replaces the X's in place, so name then holds the real path for unlink.
    QByteArray name = folder + "/quoralis-XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor >= 0)
        unlink(name.constData());
    return descriptor;
}

} // namespace

UnnamedTemporaryFile::UnnamedTemporaryFile() : m_folder(QDir::tempPath())
{
    const QByteArray folder = QFile::encodeName(m_folder);
    m_descriptor = open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // These errors can mean that O_TMPFILE is not supported; others, such as a full disk, would
    // not be cured by the fallback.
    if (m_descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        m_descriptor = createAndUnlink(folder);
    if (m_descriptor < 0) {
        // Saved first, because logging may change errno.
        const int error = errno;
        qCWarning(lcLoading) << "cannot create a temporary file in" << m_folder << ":"
                             << std::strerror(error);
        if (isFull(error))
            throw AppError::temporaryFolderFull(m_folder);
        throw AppError::cannotCreateTemporaryFile(m_folder);
    }
}

UnnamedTemporaryFile::~UnnamedTemporaryFile()
{
    close(m_descriptor);
}

AppError UnnamedTemporaryFile::writeError(int error) const
{
    qCWarning(lcLoading) << "cannot write the temporary file in" << m_folder << ":"
                         << std::strerror(error);
    if (isFull(error))
        return AppError::temporaryFolderFull(m_folder);
    return AppError::cannotCreateTemporaryFile(m_folder);
}

} // namespace quoralis
