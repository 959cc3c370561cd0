/*
 * Keeps the one table of commands that both the usage listing and the lookup by name read, so a
 * command added to it appears in both.
 */
#include "app/MakeCommand.h"
#include "app/SheetCommand.h"
#include "app/Subcommand.h"

#include <QCoreApplication>

namespace quoralis {

namespace {

// One line per command.
constexpr Subcommand table[] = {
    {"make", "[OPTION]... PHOTO...",
     QT_TRANSLATE_NOOP("Subcommand", "make stamps without the window, many at once"),
     &MakeCommand::run},
    {"sheet", "[OPTION]... (-o SHEET.pdf | --printer NAME) STAMP.jpg...",
     QT_TRANSLATE_NOOP("Subcommand", "lay stamps out on paper to print at their true size"),
     &SheetCommand::execute},
};

} // namespace

std::span<const Subcommand> subcommands()
{
    return table;
}

// The match is exact, capitals included. The pointer leads into the static table, so it stays
// valid and must not be deleted.
const Subcommand* findSubcommand(const QString& name)
{
    for (const Subcommand& command : table)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

} // namespace quoralis
