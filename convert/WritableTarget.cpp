#include "convert/WritableTarget.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace quoralis {

bool isWritableTarget(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    if (stat(name.constData(), &target) == 0)
        return S_ISREG(target.st_mode);
    // Nothing there, or a link to a file not yet made: the file is created. Anything else (a
    // loop of links, a folder that cannot be searched) is refused.
    return errno == ENOENT;
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace quoralis
