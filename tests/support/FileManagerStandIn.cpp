// A stand-in for the desktop's file manager on the session bus: it owns
// org.freedesktop.FileManager1 and writes each ShowItems call, one URI a line, to the file named
// by its argument. It says "ready" on its standard output once it owns the name, then waits to be
// ended.
//   file_manager_stand_in <record file>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QFile>
#include <QObject>
#include <QStringList>

#include <cstdio>

namespace {

class FileManager1 : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FileManager1(QString record) : m_record(std::move(record)) {}

public slots:
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        QFile file(m_record);
        if (file.open(QIODevice::Append))
            file.write((uris.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    Q_SCRIPTABLE void ShowFolders(const QStringList&, const QString&) {}
    Q_SCRIPTABLE void ShowItemProperties(const QStringList&, const QString&) {}

private:
    QString m_record;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    FileManager1 manager(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                            QDBusConnection::ExportScriptableSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.FileManager1"))) {
        std::fprintf(stderr, "file_manager_stand_in: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
}

#include "FileManagerStandIn.moc"
