/*
 * Builds a help document's name from the wizard step and returns the first match among the folders
 * given, whose order therefore decides which copy wins.
 */
#include "app/HelpDocuments.h"

#include <QDir>
#include <QFileInfo>

namespace quoralis {

QString HelpDocuments::fileName(int wizardStep)
{
    // Steps count from 0 and file names from 1, so step 0 opens help_1.pdf.
    return QStringLiteral("help_%1.pdf").arg(wizardStep + 1);
}

QStringList HelpDocuments::folders(const QString& currentFolder, const QString& programFolder)
{
    const QDir program(programFolder);
    return {
        QDir::cleanPath(currentFolder),
        QDir::cleanPath(program.filePath(QStringLiteral("share/quoralis"))),
        QDir::cleanPath(program.filePath(QStringLiteral("../share/quoralis"))),
    };
}

QString HelpDocuments::locate(int wizardStep, const QStringList& folders)
{
    const QString name = fileName(wizardStep);
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(name));
        // A directory of that name is passed over. The canonical path has symbolic links and ".."
        // resolved.
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return QString();
}

} // namespace quoralis
