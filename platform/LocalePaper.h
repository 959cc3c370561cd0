#pragma once

#include <QPageSize>

namespace quoralis {

// The paper the user's locale prints on (LC_PAPER, as the GNU C library gives it): US Letter where
// the locale uses it, A4 everywhere else.
QPageSize localePaper();

} // namespace quoralis
