/*
 * Runs a virtual X server with the program on it, sends input through xdotool and reads the screen
 * through Xlib. The constructor tries display numbers until a server accepts a connection; that
 * open connection is what running() reports and what screenshot() reads from. startProgram()
 * relies on the display name and home folder set there. Input methods end with a fixed pause,
 * while waitFor() polls for results that take an unknown time.
 */
#include "tests/e2e/XvfbSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quoralis::test {

XvfbSession::XvfbSession(QSize screen) : m_screen(screen)
{
    // The folder is static and the name below holds only the process id, so all sessions of one
    // test process share this home, and it stays until the process exits.
    static QTemporaryDir homes;
    m_home = homes.path() + QStringLiteral("/home-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(m_home);
    // The home also serves as XDG_RUNTIME_DIR, which has to be accessible to its owner alone.
    QFile::setPermissions(m_home,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The first free display number from 70 on.
    for (int number = 70; number < 200 && !m_display; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        m_name = QStringLiteral(":%1").arg(number);
        m_server.start(QStringLiteral("Xvfb"),
                       {m_name, QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-br")});
        // If Xvfb cannot be launched at all, another display number would not help, so the search
        // ends here.
        if (!m_server.waitForStarted(5000))
            return;
        // The wait also ends when the server exits, for instance because another process took the
        // number after the lock file check. The loop then goes on to the next number.
        waitFor([&] {
            m_display = XOpenDisplay(m_name.toLocal8Bit().constData());
            return m_display != nullptr || m_server.state() == QProcess::NotRunning;
        });
        // The same QProcess is used for the next number, and start() does nothing while a process
        // is still running, so this one has to be gone first.
        if (!m_display) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
}

XvfbSession::~XvfbSession()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
    // The connection is closed while the server still runs, because Xlib's default handler ends
    // the whole process when it meets a broken connection.
    if (m_display)
        XCloseDisplay(m_display);
    m_server.terminate();
    m_server.waitForFinished();
}

bool XvfbSession::startProgram(const QString& workingFolder, const QString& scaleFactor,
                               const QProcessEnvironment& extra, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Inserted last, so a test's own variables win over the ones set above.
    environment.insert(extra);
    m_program.setProcessEnvironment(environment);
    m_program.setWorkingDirectory(workingFolder.isEmpty() ? m_home : workingFolder);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(QStringLiteral(QUORALIS_BINARY), arguments);
    if (!m_program.waitForStarted(5000))
        return false;
    // A position of (-1, -1) means no visible window matches yet. The comma expression adds a
    // pause after the window appears and still yields true.
    return waitFor([&] { return windowPosition(QStringLiteral("^Quoralis$")).x() >= 0; }) &&
           (settle(500), true);
}

int XvfbSession::waitForExit(int milliseconds)
{
    if (!m_program.waitForFinished(milliseconds))
        return -1;
    return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
}

QString XvfbSession::xdotool(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    // The exit code is not looked at: a failed or timed-out call shows up only as missing output,
    // which windowGeometry() takes as no window found.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void XvfbSession::moveTo(int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    settle(100);
}

void XvfbSession::click(int x, int y, int button)
{
    moveTo(x, y);
    xdotool({QStringLiteral("click"), QString::number(button)});
    settle();
}

void XvfbSession::drag(int fromX, int fromY, int toX, int toY)
{
    moveTo(fromX, fromY);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    settle(100);
    // In steps, as a hand moves, so the window follows each move.
    const int steps = 8;
    // Multiplying before dividing keeps the last step exact. A move of 100 pixels goes through
    // offsets 12, 25, 37, 50, 62, 75, 87 and 100.
    for (int i = 1; i <= steps; ++i)
        moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    settle();
}

void XvfbSession::type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    settle();
}

void XvfbSession::key(const QString& keys)
{
    xdotool({QStringLiteral("key"), keys});
    settle();
}

QImage XvfbSession::screenshot() const
{
    if (!m_display)
        return QImage();
    XSync(m_display, False);
    XImage* grabbed = XGetImage(m_display, DefaultRootWindow(m_display), 0, 0, m_screen.width(),
                                m_screen.height(), AllPlanes, ZPixmap);
    if (!grabbed)
        return QImage();
    QImage image(m_screen, QImage::Format_RGB32);
    // The alpha byte is set to 255 so that pixels compare equal to qRgb() values, where black is
    // 0xff000000.
    for (int y = 0; y < m_screen.height(); ++y)
        for (int x = 0; x < m_screen.width(); ++x)
            image.setPixel(x, y, QRgb(XGetPixel(grabbed, x, y)) | 0xFF000000u);
    XDestroyImage(grabbed);
    return image;
}

bool XvfbSession::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so it runs at least once even with a timeout of
    // zero.
    while (!condition()) {
        if (clock.elapsed() > timeout.count())
            return false;
        QThread::msleep(50);
    }
    return true;
}

void XvfbSession::settle(int milliseconds)
{
    QThread::msleep(milliseconds);
}

QPoint XvfbSession::windowPosition(const QString& titlePattern)
{
    const QRect geometry = windowGeometry(titlePattern);
    return geometry.isEmpty() ? QPoint(-1, -1) : geometry.topLeft();
}

QRect XvfbSession::windowGeometry(const QString& titlePattern)
{
    // When several windows match, only the first id in the output is used.
    const QString id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--name"), titlePattern})
                           .section(QLatin1Char('\n'), 0, 0);
    if (id.isEmpty())
        return QRect();
    const QStringList shell =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
            .split(QLatin1Char('\n'));
    // Moving an edge keeps the size and setting the size keeps the corner, so the order of the
    // lines does not matter. X=260, Y=221, WIDTH=760 and HEIGHT=581 give a rectangle at (260, 221)
    // of 760 × 581; other lines are ignored.
    QRect geometry;
    for (const QString& line : shell) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            geometry.moveLeft(value.toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            geometry.moveTop(value.toInt());
        else if (line.startsWith(QLatin1String("WIDTH=")))
            geometry.setWidth(value.toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            geometry.setHeight(value.toInt());
    }
    return geometry;
}

} // namespace quoralis::test
