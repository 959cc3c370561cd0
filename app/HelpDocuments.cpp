#include "app/HelpDocuments.h"

#include <QDir>
#include <QFileInfo>

namespace quoralis {

QString HelpDocuments::fileName(int wizardStep)
{
    return QStringLiteral("help_%1.pdf").arg(wizardStep + 1);
}

QString HelpDocuments::locate(int wizardStep, const QString& currentFolder,
                              const QString& programFolder)
{
    const QString name = fileName(wizardStep);
    const QStringList candidates{
        QDir(currentFolder).filePath(name),
        QDir(programFolder).filePath(QStringLiteral("../share/quoralis/") + name),
    };
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return QString();
}

} // namespace quoralis
