/*
 * Asks the file manager on the session bus to show a file, and falls back to opening its folder
 * through the DocumentOpener: at once when there is no bus connection, or later when the reply is
 * an error. The reply comes through the event loop, so showFile returns before the outcome is
 * known.
 */
#include "platform/DBusFileManager.h"

#include "platform/DocumentOpener.h"
#include "raster/Logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QUrl>

namespace quoralis {

DBusFileManager::DBusFileManager(DocumentOpener& folders) : m_folders(folders) {}

void DBusFileManager::showFile(const QString& absolutePath)
{
    const QString folder = QFileInfo(absolutePath).absolutePath();
    // Holds the folder by value, since it may run after this call has returned.
    auto openFolder = [this, folder] { m_folders.open(folder, {}); };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(absolutePath).toString(QUrl::FullyEncoded)}
         << QString();
    // Asked without waiting: the bus may first have to start the file manager.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, openFolder](QDBusPendingCallWatcher*) {
                const QDBusPendingReply<> reply = *watcher;
                if (reply.isError()) {
                    qCInfo(lcWindow) << "no file manager on the bus:" << reply.error().message();
                    openFolder();
                }
                // Deleted later, because the watcher is still emitting the signal that runs this.
                watcher->deleteLater();
            });
}

} // namespace quoralis
