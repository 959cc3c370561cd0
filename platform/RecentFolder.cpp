/*
 * Loads and stores one value, opening the settings anew for each call. The temporary SettingsFile
 * ends with its statement, and QSettings writes pending changes when destroyed, so store() needs
 * no sync.
 */
#include "platform/RecentFolder.h"

#include <QFileInfo>
#include <QSettings>

namespace quoralis {

namespace {

const char* const key = "dialogs/lastFolder";

// The settings file, quoralis/quoralis.conf in the user's configuration folder.
class SettingsFile : public QSettings {
public:
    SettingsFile()
        : QSettings(QSettings::UserScope, QStringLiteral("quoralis"), QStringLiteral("quoralis"))
    {
    }
};

} // namespace

QString RecentFolder::load()
{
    const QString folder = SettingsFile().value(QLatin1String(key)).toString();
    // isDir() also turns away a path that now names a plain file.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RecentFolder::store(const QString& folder)
{
    SettingsFile().setValue(QLatin1String(key), folder);
}

} // namespace quoralis
