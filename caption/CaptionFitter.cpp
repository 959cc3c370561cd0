#include "caption/CaptionFitter.h"

#include "caption/StreamSafeText.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace quoralis {

namespace {

// Where the text may be cut: the ends of what a reader sees as single characters, so that a cut
// never separates a letter from its accent, a surrogate pair or an emoji sequence. Starts with 0.
std::vector<qsizetype> characterBoundaries(const QString& text)
{
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        boundaries.push_back(finder.position());
    return boundaries;
}

qsizetype characterCount(const QString& text)
{
    return qsizetype(characterBoundaries(text).size()) - 1;
}

// A caption at most a few hundred pixels wide holds fewer visible characters than this; past it
// only invisible ones can still fit, and they are appended by halving instead of one by one.
constexpr qsizetype oneByOneAppendLimit = 256;

// Brings back characters of the text field by position, from just after the caption's own length,
// whether or not the caption is the beginning of the field's text, for as long as they fit.
void appendTypedCharacters(CaptionState& caption, const QString& editText, const CaptionArea& area)
{
    const std::vector<qsizetype> typed = characterBoundaries(editText);
    const qsizetype typedCount = qsizetype(typed.size()) - 1;
    const qsizetype first = characterCount(caption.text);
    if (first >= typedCount)
        return;
    const QString kept = caption.text;
    const auto fitsUpTo = [&](qsizetype end) {
        caption.text = kept + editText.mid(typed[first], typed[end] - typed[first]);
        return CaptionFitter::FitsPreview(caption, area);
    };

    qsizetype fitting = first;
    const qsizetype oneByOneEnd = std::min(typedCount, first + oneByOneAppendLimit);
    while (fitting < oneByOneEnd && fitsUpTo(fitting + 1))
        ++fitting;
    if (fitting == oneByOneEnd) {
        // Invisible characters pasted by the thousand must not make this quadratic: gallop to
        // the first end that does not fit, then halve the gap.
        qsizetype failing = typedCount + 1;
        for (qsizetype step = 1; fitting < typedCount; step *= 2) {
            const qsizetype probe = std::min(typedCount, fitting + step);
            if (!fitsUpTo(probe)) {
                failing = probe;
                break;
            }
            fitting = probe;
        }
        while (failing - fitting > 1) {
            const qsizetype middle = fitting + (failing - fitting) / 2;
            if (fitsUpTo(middle))
                fitting = middle;
            else
                failing = middle;
        }
    }
    fitsUpTo(fitting);
}

bool strictlyInside(const CaptionState& caption, const CaptionArea& area)
{
    const TSize box = caption.box();
    return box.cx < area.availableWidth() && box.cy < area.availableHeight();
}

} // namespace

bool CaptionFitter::FitsPreview(const CaptionState& caption, const CaptionArea& area)
{
    const TSize box = caption.box();
    return box.cx <= area.availableWidth() && box.cy <= area.availableHeight();
}

void CaptionFitter::ClampCaption(CaptionState& caption, const CaptionArea& area)
{
    const TSize box = caption.box();
    if (caption.top + box.cy > area.bottomLimit())
        caption.top = area.bottomLimit() - box.cy;
    if (caption.left + box.cx > area.rightLimit())
        caption.left = area.rightLimit() - box.cx;
}

void CaptionFitter::editChanged(CaptionState& caption, const QString& editText, int requestedSize,
                                const CaptionArea& area)
{
    const QString previous = caption.text;
    caption.text = streamSafeText(editText);
    if (!FitsPreview(caption, area))
        caption.text = previous;

    // Grow towards the requested size; a height at or above it is left alone.
    while (caption.font.Height < requestedSize) {
        ++caption.font.Height;
        if (!FitsPreview(caption, area)) {
            --caption.font.Height;
            break;
        }
    }
    ClampCaption(caption, area);
}

void CaptionFitter::sizeChanged(CaptionState& caption, const QString& editText, int requestedSize,
                                const CaptionArea& area)
{
    const int previousHeight = caption.font.Height;
    caption.font.Height = std::max(1, requestedSize);
    if (!FitsPreview(caption, area))
        caption.font.Height = previousHeight;

    appendTypedCharacters(caption, streamSafeText(editText), area);
    ClampCaption(caption, area);
}

void CaptionFitter::fontChanged(CaptionState& caption, const QString& fontName, int requestedSize,
                                const CaptionArea& area)
{
    if (!fontName.isEmpty())
        caption.font.Name = fontName;
    caption.font.Height = std::max(1, requestedSize);

    // The reduction stops only strictly inside the limits, or at height 1 in a face too wide even
    // there; such a caption keeps its text and is pulled back to the right limit by the clamp.
    if (!FitsPreview(caption, area)) {
        while (caption.font.Height > 1) {
            --caption.font.Height;
            if (strictlyInside(caption, area))
                break;
        }
    }
    ClampCaption(caption, area);
}

} // namespace quoralis
