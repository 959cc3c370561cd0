#pragma once

#include <QString>

namespace quoralis {

// The folder the user last chose a file in through the open or the save dialog, kept across runs
// in the program's settings file in the user's configuration folder
// ($XDG_CONFIG_HOME/quoralis/quoralis.conf): the one setting the program keeps.
class RecentFolder {
public:
    // The folder, or an empty string when none is kept or it no longer exists.
    static QString load();
    static void store(const QString& folder);
};

} // namespace quoralis
