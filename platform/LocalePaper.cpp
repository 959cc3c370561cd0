/*
 * Chooses between Letter and A4 by the C library's paper size, or by the system's measurement
 * units where that cannot be read.
 */
#include "platform/LocalePaper.h"

#include <QLocale>

#include <cstdint>
#include <langinfo.h>
#include <locale.h>

namespace quoralis {

QPageSize localePaper()
{
#ifdef __GLIBC__
    // Read from the environment now, whatever locale the process has set for itself.
    if (const locale_t paper = newlocale(LC_PAPER_MASK, "", locale_t(nullptr))) {
        // For these items the returned pointer is itself the number, not the address of a text, so
        // it is converted and never dereferenced.
        const auto millimetres = [paper](nl_item item) {
            return int(reinterpret_cast<std::intptr_t>(nl_langinfo_l(item, paper)));
        };
        const int width = millimetres(_NL_PAPER_WIDTH);
        const int height = millimetres(_NL_PAPER_HEIGHT);
        freelocale(paper);
        // Letter is 215.9 by 279.4 mm, given here in whole millimetres.
        return QPageSize(width == 216 && height == 279 ? QPageSize::Letter : QPageSize::A4);
    }
#endif
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

} // namespace quoralis
