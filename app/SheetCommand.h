#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace quoralis {

// `quoralis sheet`: lays stamp files out at their true size on sheets of paper, into a PDF file
// or onto a printer, with no display needed.
struct SheetCommand {
    Q_DECLARE_TR_FUNCTIONS(SheetCommand)

public:
    enum Action { Run, ShowHelp, Refuse };
    Action action = Run;
    QString problem;       // Refuse: what was wrong, in one line
    QString paper;         // "a4", "letter", "a5" or "legal"; empty: the printer's or the locale's
    int count = 0;         // how many stamps to place, the files taken in turn; 0: each once
    bool fill = false;     // as many as fill whole pages
    bool cropMarks = true; // thin marks to cut along
    QString output;        // the PDF file to write, or
    QString printer;       // the printer to send the sheet to
    QStringList stamps;    // the stamp files, in the order they are placed

    static constexpr int maxCount = 9999;

    // arguments: what follows "sheet" on the command line.
    static SheetCommand parse(const QStringList& arguments);
    static QString usage();

    // Reads the stamps and writes or prints the sheet; the exit status, 0 when done and 1 with a
    // message on standard error otherwise. Needs a QGuiApplication.
    int run() const;

    // The whole command, from the arguments after "sheet": usage errors exit with 2 and one line
    // on standard error.
    static int execute(const QStringList& arguments);
};

} // namespace quoralis
