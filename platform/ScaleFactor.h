#pragma once

#include <QByteArray>

namespace quoralis {

// A QT_SCALE_FACTOR setting rounded to a whole factor of at least 1 (1.5 gives 2, 1.25 gives 1),
// as Qt rounds the factors screens report, so that the window's outline and its components stay
// on whole device pixels. A setting that is no positive number is returned as it is.
QByteArray wholeScaleFactor(const QByteArray& setting);

} // namespace quoralis
