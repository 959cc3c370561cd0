/*
 * Runs a throwaway cupsd for tests that print: the constructor writes its configuration into a
 * temporary folder, starts it, waits until lpstat reaches it and then adds the cups-pdf printer. A
 * failure is not thrown but left as text in m_problem, so a caller looks there before printing.
 * Clients, like the lpadmin and lpstat calls made here, find this server through the socket that
 * environment() names. Jobs end as PDFs in the folder "printed", which waitForPrinted() polls.
 */
#include "tests/e2e/CupsSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <unistd.h>

namespace quoralis::test {

namespace {

const QString cupsPdfModel = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    // The count is compared in UTF-8 bytes, because QString::size() counts UTF-16 units and
    // differs for text beyond ASCII.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

CupsSession::CupsSession()
{
    // start() explains a missing package or missing root itself; its other failures get this
    // general text, so m_problem is empty exactly when the server runs.
    if (!start() && m_problem.isEmpty())
        m_problem = QStringLiteral("the private CUPS server did not start");
}

bool CupsSession::start()
{
    for (const QString& needed :
         {QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("/usr/sbin/lpadmin"),
          QStringLiteral("/usr/bin/lpstat"), QStringLiteral("/usr/lib/cups/backend/cups-pdf"),
          cupsPdfModel})
        if (!QFile::exists(needed)) {
            m_problem = needed + QStringLiteral(" is missing: scripts/install-deps installs "
                                                "cups-daemon, cups-client and "
                                                "printer-driver-cups-pdf");
            return false;
        }
    // cups-pdf runs only as root, in a server started by root.
    if (geteuid() != 0) {
        m_problem = QStringLiteral("a CUPS server with cups-pdf needs root");
        return false;
    }

    const QDir folder(m_folder.path());
    for (const char* sub : {"config/ppd", "spool/tmp", "cache", "state", "log", "printed"})
        folder.mkpath(QLatin1String(sub));
    // QTemporaryDir makes its folder for its owner alone. 0x7755 is rwxr-xr-x in Qt's flags, which
    // lets processes running as lp, the User set below, reach the files inside.
    QFile::setPermissions(m_folder.path(), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(folder.filePath(QStringLiteral("config")),
                          QFileDevice::Permissions(0x7755));
    const QString root = m_folder.path();
    // One arg(root) fills every %1 in the text.
    const bool written =
        writeText(
            folder.filePath(QStringLiteral("config/cups-files.conf")),
            QStringLiteral("ServerRoot %1/config\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                           "CacheDir %1/cache\nStateDir %1/state\n"
                           "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                           "PageLog %1/log/page_log\nUser lp\nGroup lp\nSystemGroup root\n"
                           "Sandboxing Relaxed\n")
                .arg(root)) &&
        writeText(folder.filePath(QStringLiteral("config/cupsd.conf")),
                  QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nWebInterface No\n"
                                 "Browsing No\nDefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                 "  </Limit>\n</Policy>\n")
                      .arg(root));
    // cups-pdf reads a printer's own settings from /etc/cups/cups-pdf-<name>.conf, the name being
    // the end of its address.
    const QString name = QStringLiteral("quoralis-test-%1").arg(QCoreApplication::applicationPid());
    // The process number keeps test programs that run side by side from sharing a settings file.
    // The path is stored before the file is written, so the destructor also removes one left half
    // written.
    m_pdfSettings = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(name);
    if (!written ||
        !writeText(m_pdfSettings,
                   QStringLiteral("Out %1/printed\nAnonDirName %1/printed\nLog %1/log\nGrp root\n")
                       .arg(root)))
        return false;

    // The server's messages go straight to the test's own output, so no pipe has to be read.
    m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    // With -f cupsd stays in the foreground as this object's child; otherwise state() and
    // terminate() would not concern the real server.
    m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"),
                   folder.filePath(QStringLiteral("config/cupsd.conf")), QStringLiteral("-s"),
                   folder.filePath(QStringLiteral("config/cups-files.conf"))});
    if (!m_cupsd.waitForStarted(5000))
        return false;
    QElapsedTimer waited;
    waited.start();
    // A started process does not yet answer on its socket, and lpadmin would fail. The wait ends
    // early if cupsd exits, for instance over its configuration.
    while (!command(QStringLiteral("lpstat"), {QStringLiteral("-r")})) {
        if (waited.elapsed() > 10000 || m_cupsd.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(100);
    }
    // After -p, -E enables the printer and lets it accept jobs; placed before it, lpadmin would
    // take it as a request for encryption. The second call makes the printer the default.
    return command(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), QLatin1String(printer), QStringLiteral("-v"),
                    QStringLiteral("cups-pdf:/") + name, QStringLiteral("-P"), cupsPdfModel,
                    QStringLiteral("-E")}) &&
           command(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QLatin1String(printer)});
}

CupsSession::~CupsSession()
{
    // The server has to be gone before m_folder, destroyed after this body, deletes the files it
    // works in.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished();
        }
    }
    if (!m_pdfSettings.isEmpty())
        QFile::remove(m_pdfSettings);
}

QProcessEnvironment CupsSession::environment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("CUPS_SERVER"),
                       m_folder.filePath(QStringLiteral("cups.sock")));
    return environment;
}

bool CupsSession::command(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(this->environment());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // The output is searched as well, since lpstat -r can report a stopped scheduler and still
    // exit with 0.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0 && !process.readAllStandardOutput().contains("not running");
}

bool CupsSession::setDefaultPaper(const QString& size)
{
    return command(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QLatin1String(printer),
                                               QStringLiteral("-o"), "PageSize=" + size});
}

QStringList CupsSession::waitForPrinted(std::chrono::seconds timeout)
{
    const QDir printed(m_folder.filePath(QStringLiteral("printed")));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < std::chrono::milliseconds(timeout).count()) {
        // Printed once a PDF has arrived and no job is left in the queue.
        QProcess jobs;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(this->environment());
        jobs.setProcessEnvironment(environment);
        jobs.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), QLatin1String(printer)});
        jobs.waitForFinished(10000);
        // Listed after the queue was read: in the other order, a second job finishing in between
        // would leave an empty queue and a list without its PDF. PDFs of earlier jobs in the
        // session are listed too.
        const QStringList pdfs = printed.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (!pdfs.isEmpty() && jobs.readAllStandardOutput().trimmed().isEmpty()) {
            QStringList paths;
            for (const QString& pdf : pdfs)
                paths << printed.filePath(pdf);
            return paths;
        }
        QThread::msleep(250);
    }
    // Empty means that time ran out.
    return {};
}

} // namespace quoralis::test
