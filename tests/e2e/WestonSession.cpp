/*
 * Launches Weston without a real display in a temporary runtime folder, decides from its pictures
 * when it is ready, and stops it again. The constructor writes the configuration, starts the
 * process and polls screenshot() until the corner pixel has the background colour; only then is
 * m_running set. Each screenshot comes from a separate client process, which finds the compositor
 * through clientEnvironment(), so the runtime folder and m_socket have to be set before the first
 * picture.
 */
#include "tests/e2e/WestonSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace quoralis::test {

namespace {

const QString ScreenshotClient = QStringLiteral("weston-screenshooter");

// Nothing moves on its own: no panel, no animations, no screen lock.
const char* const Configuration = R"([core]
idle-time=0

[shell]
background-color=0xff204080
panel-position=none
locking=false
animation=none
startup-animation=none
)";

} // namespace

bool WestonSession::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() &&
           !QStandardPaths::findExecutable(ScreenshotClient).isEmpty();
}

// Every early return leaves m_running false, so a caller learns of a failed start from running(),
// not from an exception.
WestonSession::WestonSession(int scale, QSize size) : m_scale(scale)
{
    if (!available() || !m_runtime.isValid())
        return;
    const QString configuration = m_runtime.filePath(QStringLiteral("weston.ini"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly) || file.write(Configuration) < 0)
        return;
    // Closing flushes the buffered text, so Weston finds the whole configuration when it starts.
    file.close();

    m_socket = QStringLiteral("quoralis-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    m_weston.setProcessEnvironment(environment);
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    m_weston.setStandardOutputFile(m_runtime.filePath(QStringLiteral("weston.log")));
    // Screenshots are only allowed with --debug.
    m_weston.start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                    QStringLiteral("--shell=desktop-shell.so"), QStringLiteral("--debug"),
                    QStringLiteral("--socket=") + m_socket,
                    QStringLiteral("--config=") + configuration,
                    QStringLiteral("--width=%1").arg(size.width()),
                    QStringLiteral("--height=%1").arg(size.height()),
                    QStringLiteral("--scale=%1").arg(scale)});
    if (!m_weston.waitForStarted(5000))
        return;
    // Ready once the shell has painted its background.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000 && m_weston.state() == QProcess::Running) {
        // Until the socket file exists a client has nothing to connect to, so no screenshot
        // process is started for it.
        if (QFile::exists(m_runtime.filePath(m_socket))) {
            const QImage shot = screenshot();
            // The configured 0xff204080 is alpha 255, then 0x20 = 32, 0x40 = 64 and 0x80 = 128,
            // which equals background. The two values have to change together, or the loop runs
            // until its time is up.
            if (!shot.isNull() && shot.pixel(0, 0) == background) {
                m_running = true;
                return;
            }
        }
        QThread::msleep(100);
    }
}

WestonSession::~WestonSession()
{
    if (m_weston.state() == QProcess::NotRunning)
        return;
    m_weston.terminate();
    if (!m_weston.waitForFinished(5000)) {
        m_weston.kill();
        m_weston.waitForFinished();
    }
}

QByteArray WestonSession::log() const
{
    QFile file(m_runtime.filePath(QStringLiteral("weston.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QProcessEnvironment WestonSession::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // A plain socket name is looked up inside XDG_RUNTIME_DIR, so the two variables only work as a
    // pair.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

QImage WestonSession::screenshot() const
{
    // The client writes its picture into its working folder, under a name of its own.
    QTemporaryDir folder(m_runtime.filePath(QStringLiteral("shot-XXXXXX")));
    QProcess client;
    client.setProcessEnvironment(clientEnvironment());
    client.setWorkingDirectory(folder.path());
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(ScreenshotClient, {});
    // After a timeout the QProcess destructor kills the client as the function returns.
    if (!client.waitForFinished(10000) || client.exitCode() != 0)
        return {};
    const QStringList pictures =
        QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (pictures.size() != 1)
        return {};
    return QImage(folder.filePath(pictures.first())).convertToFormat(QImage::Format_RGB32);
}

QRect WestonSession::drawnArea(const QImage& screenshot)
{
    // The edges start crossed so that the first differing pixel sets all four. Differing pixels at
    // (3, 5) and (7, 6) give left 3, right 7, top 5 and bottom 6: a rectangle 5 wide and 2 high,
    // as QRect's corners are inclusive.
    int left = screenshot.width(), top = screenshot.height(), right = -1, bottom = -1;
    for (int y = 0; y < screenshot.height(); ++y) {
        // Reading a row as QRgb needs 32 bits per pixel, which screenshot() ensures by converting
        // to RGB32.
        const auto* row = reinterpret_cast<const QRgb*>(screenshot.constScanLine(y));
        for (int x = 0; x < screenshot.width(); ++x)
            if ((row[x] | 0xFF000000u) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace quoralis::test
