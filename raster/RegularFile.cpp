/*
 * Opens a path, checks through the descriptor that it is a regular file, and holds that descriptor
 * until destruction. The size is taken once, at opening, and does not follow later changes to the
 * file.
 */
#include "raster/RegularFile.h"

#include "raster/AppError.h"
#include "raster/LocalFileName.h"
#include "raster/Logging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quoralis {

RegularFile::RegularFile(const QString& path)
{
    m_descriptor =
        ::open(localFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status {};
    if (m_descriptor < 0 || fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // A constructor that throws gets no destructor call, so the descriptor has to be closed
        // here.
        if (m_descriptor >= 0) {
            qCInfo(lcLoading) << "not a regular file:" << path << "mode" << Qt::oct
                              << status.st_mode;
            ::close(m_descriptor);
        }
        throw AppError::cannotOpenFile(path);
    }
    // Reads of a regular file never block anyway; clearing the flag keeps that plain.
    fcntl(m_descriptor, F_SETFL, fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK);
    m_size = std::uint64_t(status.st_size);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_descriptor(other.m_descriptor), m_size(other.m_size)
{
    // -1 tells the moved-from object's destructor to close nothing, so the descriptor is closed
    // once.
    other.m_descriptor = -1;
}

RegularFile::~RegularFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace quoralis
