#pragma once

#include <QString>

namespace quoralis {

// At most this many combining marks (characters of a non-zero combining class) follow one another
// in a caption, as Unicode's stream-safe text format allows; no real script needs more.
constexpr int maxCombiningMarksInARow = 30;

// The text with every run of combining marks cut to the first maxCombiningMarksInARow, so that a
// pasted pile of hundreds of marks on one letter is measured and drawn quickly and stays near
// its line.
QString streamSafeText(const QString& text);

} // namespace quoralis
