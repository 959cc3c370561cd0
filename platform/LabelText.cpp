/*
 * Splits a caption in one pass into the text shown and the index of the underlined character;
 * extent() measures the shown text, so the markers add no width.
 */
#include "platform/LabelText.h"

namespace quoralis {

LabelText LabelText::parse(const QString& caption)
{
    LabelText result;
    result.shown.reserve(caption.size());
    // "A&&B &C" gives "A&B C" with index 4 underlined; a single "&" at the very end is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            result.shown += caption[i];
            continue;
        }
        if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            result.shown += QLatin1Char('&');
            ++i;
        } else if (i + 1 < caption.size()) {
            // The last single "&" wins the underline, as a label shows it.
            result.underlined = int(result.shown.size());
        }
    }
    return result;
}

TSize LabelText::extent(const QString& caption, const TFont& font)
{
    const QString shown = parse(caption).shown;
    return font.textExtent(shown.isEmpty() ? QStringLiteral(" ") : shown);
}

} // namespace quoralis
