#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace quoralis {

// A command of its own on the command line, `quoralis NAME ...`, that does its work without the
// window.
struct Subcommand {
    const char* name;
    const char* synopsis; // the arguments after the name, for the usage
    const char* summary;  // what it does, in a line
    // Runs it with the arguments that follow its name; the process's exit status.
    int (*run)(const QStringList& arguments);
};

// Every command, in the order the usage lists them.
std::span<const Subcommand> subcommands();

// The command of that name, or nullptr.
const Subcommand* findSubcommand(const QString& name);

} // namespace quoralis
