#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <chrono>

namespace quoralis::test {

// A private CUPS server with one printer, a PDF printer (cups-pdf) that is its default: its own
// configuration, spool, logs and socket in a temporary folder, and the PDFs it prints in a folder
// of their own. Nothing of the machine's own CUPS is used or changed, apart from the cups-pdf
// settings of this printer, which cups-pdf reads only from /etc/cups and which go with the session.
class CupsSession {
public:
    static constexpr const char* printer = "QuoralisPDF";

    CupsSession();
    ~CupsSession();
    CupsSession(const CupsSession&) = delete;
    CupsSession& operator=(const CupsSession&) = delete;

    // Why the server is not running (packages missing, not root), or empty when it runs.
    QString problem() const { return m_problem; }

    // CUPS_SERVER, which points clients at this server.
    QProcessEnvironment environment() const;

    // Sets up the printer for paper of another size, such as "Letter" (its PPD's name for it).
    bool setDefaultPaper(const QString& size);

    // Waits until the printer has printed everything it was given; the PDFs it made.
    QStringList waitForPrinted(std::chrono::seconds timeout = std::chrono::seconds(60));

private:
    bool start();
    bool command(const QString& program, const QStringList& arguments);

    QTemporaryDir m_folder;
    QProcess m_cupsd;
    QString m_pdfSettings; // /etc/cups/cups-pdf-<name>.conf
    QString m_problem;
};

} // namespace quoralis::test
