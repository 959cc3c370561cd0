#include "platform/XdgOpener.h"

#include "raster/Logging.h"

#include <QProcess>

namespace quoralis {

XdgOpener::XdgOpener(QString program) : m_program(std::move(program)) {}

XdgOpener::~XdgOpener()
{
    for (QProcess* opener : findChildren<QProcess*>()) {
        // No report reaches a window that is gone; the document's program itself, a child of the
        // opener, stays open.
        opener->disconnect();
        if (opener->state() != QProcess::NotRunning) {
            opener->kill();
            opener->waitForFinished(1000);
        }
    }
}

void XdgOpener::open(const QString& absolutePath, std::function<void()> failed)
{
    auto* opener = new QProcess(this);
    // No pipes: the document's program may outlive this one and must not write into a closed one.
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto fail = [opener, failed, absolutePath] {
        qCWarning(lcWindow) << "no program opened" << absolutePath;
        opener->disconnect();
        opener->deleteLater();
        if (failed)
            failed();
    };
    connect(opener, &QProcess::errorOccurred, this, [fail](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail();
    });
    connect(opener, &QProcess::finished, this,
            [opener, fail](int exitCode, QProcess::ExitStatus status) {
                if (status == QProcess::NormalExit && exitCode == 0)
                    opener->deleteLater();
                else
                    fail();
            });
    opener->start(m_program, {absolutePath});
}

} // namespace quoralis
