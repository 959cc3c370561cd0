#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace quoralis {

struct Subcommand;

// What the program was asked to do when started: the window (`quoralis [PHOTO]`), `--help`,
// `--version`, or one of its commands (`quoralis make ...`). Read from the arguments as given,
// before Qt starts, so that a mistake is reported the same with or without a display.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum Action { Run, ShowHelp, ShowVersion, Refuse, RunCommand };
    Action action = Run;
    QString photo;                       // Run: the picture to load once the window shows, or empty
    QString problem;                     // Refuse: what was wrong
    const Subcommand* command = nullptr; // RunCommand: which
    QStringList commandArguments;        // RunCommand: what follows its name

    // arguments: the program's name first, then what it was given. Qt's own options for the
    // window (-platform NAME, -reverse and the like) are passed over, for Qt to take.
    static CommandLine parse(const QStringList& arguments);

    static QString usage(const QString& programName);
    static QString version();
};

} // namespace quoralis
