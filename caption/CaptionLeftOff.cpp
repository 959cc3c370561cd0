/*
 * Finds the differing middle of two texts by matching them from the front, then from the back, and
 * widens it to whole characters of the typed text before counting them.
 */
#include "caption/CaptionLeftOff.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace quoralis {

CaptionLeftOff CaptionLeftOff::of(const QString& typed, const QString& caption)
{
    const qsizetype shorter = std::min(typed.size(), caption.size());
    qsizetype head = 0;
    while (head < shorter && typed.at(head) == caption.at(head))
        ++head;
    qsizetype tail = 0;
    // Units already matched by the head are not matched again: typed "aaa" against caption "aa"
    // gives head 2 and tail 0, so the range is 2 to 3.
    while (head + tail < shorter &&
           typed.at(typed.size() - 1 - tail) == caption.at(caption.size() - 1 - tail))
        ++tail;
    qsizetype end = typed.size() - tail;
    // Nothing typed is left off, for instance when the caption merely holds more text.
    if (end <= head)
        return {};

    // Whole characters only: a letter with its marks, or a pair of surrogates, is left off whole.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, typed);
    characters.setPosition(head);
    if (!characters.isAtBoundary())
        head = characters.toPreviousBoundary();
    characters.setPosition(end);
    if (!characters.isAtBoundary())
        end = characters.toNextBoundary();

    CaptionLeftOff leftOff{int(head), int(end - head), 0};
    characters.setPosition(head);
    while (characters.position() < end && characters.toNextBoundary() >= 0)
        ++leftOff.characters;
    return leftOff;
}

} // namespace quoralis
