/*
 * Rounds a factor to the nearest whole number, halves upwards and never below 1: 2.5 gives 3 and
 * 0.3 gives 1.
 */
#include "platform/ScaleFactor.h"

#include <algorithm>
#include <cmath>

namespace quoralis {

QByteArray wholeScaleFactor(const QByteArray& setting)
{
    bool isNumber = false;
    const double factor = setting.trimmed().toDouble(&isNumber);
    // Written as a negation so that NaN is turned away too.
    if (!isNumber || !(factor > 0) || !std::isfinite(factor))
        return setting;
    return QByteArray::number(std::max(1.0, std::floor(factor + 0.5)), 'f', 0);
}

} // namespace quoralis
