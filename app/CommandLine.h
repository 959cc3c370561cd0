#pragma once

#include <QString>
#include <QStringList>

namespace quoralis {

// What the program was asked to do when started: `quoralis [PHOTO]`, `--help` or `--version`.
struct CommandLine {
    enum Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Run;
    QString photo;   // Run: the picture to load once the window shows, or empty
    QString problem; // Refuse: what was wrong

    // arguments: the program's name first, then what it was given, after Qt has taken its own.
    static CommandLine parse(const QStringList& arguments);

    static QString usage(const QString& programName);
    static QString version();
};

} // namespace quoralis
