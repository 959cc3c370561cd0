/*
 * Turns a path held as text into the bytes the file system knows, part by part when the text
 * contains U+FFFD. Each such part is looked up in the folder resolved so far, so the parts have to
 * be settled from left to right.
 */
#include "raster/LocalFileName.h"

#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace quoralis {

namespace {

// The one entry of the folder whose name decodes to `shown`, or nothing.
QByteArray entryShownAs(const QByteArray& folder, const QString& shown)
{
    // An empty folder means a relative path's first part, looked up in the current directory.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(
        opendir(folder.isEmpty() ? "." : folder.constData()), closedir);
    if (!entries)
        return {};
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = readdir(entries.get()))
        if (QFile::decodeName(entry->d_name) == shown) {
            found = entry->d_name;
            ++matches;
        }
    // Names ending in different unreadable bytes can decode to the same text, and picking one
    // could open the wrong file.
    return matches == 1 ? found : QByteArray();
}

} // namespace

QByteArray localFileName(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status {};
    // A name may really contain U+FFFD; lstat finds it as it stands, even when it is a dangling
    // link.
    if (!path.contains(QChar::ReplacementCharacter) || lstat(encoded.constData(), &status) == 0)
        return encoded;
    QByteArray resolved = path.startsWith(QLatin1Char('/')) ? QByteArray("/") : QByteArray();
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QByteArray name = QFile::encodeName(part);
        if (part.contains(QChar::ReplacementCharacter)) {
            name = entryShownAs(resolved, part);
            if (name.isEmpty())
                return encoded;
        }
        if (!resolved.isEmpty() && !resolved.endsWith('/'))
            resolved += '/';
        resolved += name;
    }
    return resolved;
}

} // namespace quoralis
