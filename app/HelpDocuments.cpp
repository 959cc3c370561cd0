/*
 * Builds the paths where a wizard step's help document may lie and picks the first that is a file.
 * folders() gives the places and locate() tries them, with fileName() naming the document.
 */
#include "app/HelpDocuments.h"

#include <QDir>
#include <QFileInfo>

namespace quoralis {

QString HelpDocuments::fileName(int wizardStep)
{
    // Steps count from 0 and the files from 1: step 0 gives help_1.pdf.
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

QString HelpDocuments::locate(int wizardStep, const QStringList& folders, const QString& language)
{
    const QString name = fileName(wizardStep);
    QStringList candidates;
    // Every folder is tried for the language before any for English, so a later folder's
    // translation beats an earlier folder's English guide.
    if (!language.isEmpty())
        for (const QString& folder : folders)
            candidates << QDir(folder).filePath(language + QLatin1Char('/') + name);
    for (const QString& folder : folders)
        candidates << QDir(folder).filePath(name);
    for (const QString& candidate : std::as_const(candidates)) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return QString();
}

} // namespace quoralis
