#pragma once

#include <QByteArray>
#include <QString>

namespace quoralis {

// The bytes of a local file's name as the file system holds them. Qt turns a name that is not
// valid UTF-8 (an old "caf\xE9.png" in Latin-1) into text with U+FFFD for each byte it cannot
// read, from the command line, a drop or the file dialog alike, and cannot turn that text back
// into the name. Such a name is found again among its folder's entries, decoded the same way;
// the text, with its U+FFFD, is what messages show.
//
// Gives QFile::encodeName(path) for any other path, and for a name that is not found, or that
// more than one entry of its folder decodes to.
QByteArray localFileName(const QString& path);

} // namespace quoralis
