#pragma once

#include <QString>

namespace quoralis {

// Whether a file may be written at path: nothing is there yet, or a regular file is (directly or
// through a symbolic link). A device, a FIFO, a socket, a folder, or a link that loops or cannot
// be followed is never replaced by a file of ours.
bool isWritableTarget(const QString& path);

// Writing past a file-size limit (RLIMIT_FSIZE) then fails with an error the program reports,
// instead of the signal that would end it. Called once at start-up.
void ignoreFileSizeSignal();

} // namespace quoralis
