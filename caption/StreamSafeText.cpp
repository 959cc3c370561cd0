/*
 * Copies the text character by character while counting the current run of combining marks, and
 * drops those past the limit.
 */
#include "caption/StreamSafeText.h"

namespace quoralis {

QString streamSafeText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    int marksInARow = 0;
    for (qsizetype i = 0; i < text.size();) {
        // One character: a lone UTF-16 unit, or a surrogate pair.
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t character =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        // A character of class zero restarts the count. Dropped marks still count, so after the
        // 30th the whole rest of the run goes.
        marksInARow = QChar::combiningClass(character) != 0 ? marksInARow + 1 : 0;
        if (marksInARow <= maxCombiningMarksInARow)
            result += QStringView(text).mid(i, length);
        i += length;
    }
    return result;
}

} // namespace quoralis
