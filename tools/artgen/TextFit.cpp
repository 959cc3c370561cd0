/*
 * Chooses one font for a group of texts by trial, walking an ordered list of faces, sizes and line
 * counts until each text lies within its own room. candidates gives the order, layout and inkFits
 * judge one text in one font, and fit stops at the first candidate that suits the whole group.
 * Measuring uses the same line heights and gaps as drawCapitals, so the two must change together.
 * Misfits and texts gather in two lists shared by all callers, without a lock, until the take
 * functions empty them.
 */
#include "tools/artgen/TextFit.h"

#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace quoralis::artgen {

namespace {

QStringList misfits;
QStringList fittedTexts;

QFont candidateFont(const TextRoom& room, const QString& family, int size)
{
    QFont font = artFont(family, size, room.bold);
    if (room.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, room.letterSpacing);
    return font;
}

// Whether the face itself draws every letter, rather than another face standing in for it.
bool drawsEveryLetter(const QFont& font, const QString& text)
{
    // A raw font is one physical face without Qt's fallback to others, so a missing letter shows
    // up here. The text goes through UCS-4 because a letter beyond the basic plane takes two
    // QChars but is one code point to look up.
    const QRawFont face = QRawFont::fromFont(font);
    const QList<uint> letters = text.toUcs4();
    return std::all_of(letters.begin(), letters.end(), [&](uint letter) {
        return QChar::isSpace(letter) || face.supportsCharacter(letter);
    });
}

// Ink may pass the room's edge by this much: what the hinted glyphs' rounding may leave there.
constexpr qreal InkTolerance = 0.5;

// Whether the letters' ink, accents and tails included, stays within the room's height where the
// drawing places the lines.
bool inkFits(const QFont& font, const QStringList& lines, const TextRoom& room)
{
    const QFontMetricsF metrics(font);
    const qreal capHeight = metrics.capHeight();
    const qreal height = lines.size() == 1 ? room.height : room.twoLineHeight;
    const qreal top = (height - TextFit::blockHeight(font, int(lines.size()))) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Baselines count down from the top of the room, and ink.top() is negative above the
        // baseline. With capitals 10 high on one line in a height of 20, top is 5 and the baseline
        // 15: an accent reaching 14 up ends at 1 and fits, one reaching 16 up ends at -1 and does
        // not.
        const qreal baseline =
            room.placement == Placement::Line
                ? lineBaseline(font, 0, height)
                : std::round(top + i * (capHeight + TextFit::lineGap(font)) + capHeight);
        const QRectF ink = metrics.tightBoundingRect(lines[i]);
        if (baseline + ink.top() < -InkTolerance || baseline + ink.bottom() > height + InkTolerance)
            return false;
    }
    return true;
}

bool linesFit(const QFont& font, const QStringList& lines, const TextRoom& room)
{
    return inkFits(font, lines, room) &&
           std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
               return TextFit::lineWidth(font, line) <= room.width;
           });
}

// The text on one line, or broken at the space that leaves the wider line narrowest.
std::optional<QStringList> layout(const QFont& font, const QString& text, const TextRoom& room,
                                  int lines)
{
    if (lines == 1)
        return linesFit(font, {text}, room) ? std::optional(QStringList{text}) : std::nullopt;
    std::optional<QStringList> best;
    qreal bestWidth = 0;
    // A text with no space, or with one at its very start, has no break to try and gives no
    // two-line layout.
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0;
         at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const QStringList candidate{text.left(at), text.mid(at + 1)};
        const qreal wider = std::max(TextFit::lineWidth(font, candidate[0]),
                                     TextFit::lineWidth(font, candidate[1]));
        // If the breaks leave wider lines of 70 and then 60, the second wins; on a tie the earlier
        // break stays.
        if (linesFit(font, candidate, room) && (!best || wider < bestWidth)) {
            best = candidate;
            bestWidth = wider;
        }
    }
    return best;
}

QStringList facesOf(const TextRoom& room)
{
    QStringList faces{room.family};
    if (room.family != NarrowFamily)
        faces << NarrowFamily;
    return faces;
}

struct Candidate {
    QString family;
    int size;
    int lines;
};

// The ways a text may be drawn, the nearest to its own first: one line from its size down, then
// two lines, then one line in the sizes left below where a second line comes first.
std::vector<Candidate> candidates(const TextRoom& room)
{
    const QStringList faces = facesOf(room);
    std::vector<Candidate> order;
    const auto add = [&](int lines, int largest, int smallest) {
        if (room.shrinkBeforeCondensing) {
            for (const QString& face : faces)
                for (int size = largest; size >= smallest; --size)
                    order.push_back({face, size, lines});
        } else {
            for (int size = largest; size >= smallest; --size)
                for (const QString& face : faces)
                    order.push_back({face, size, lines});
        }
    };
    // With size 20, smallest 12 and twoLinesBelow 16, the order is one line at 20 to 16, two lines
    // at 20 to 12, then one line at 15 to 12. With twoLinesBelow 0 the first step already goes
    // down to 12 and the last adds nothing.
    const int twoLinesFrom = std::max(room.twoLinesBelow, room.smallestSize);
    add(1, room.pixelSize, twoLinesFrom);
    if (room.twoLineHeight > 0)
        add(2, room.pixelSize, room.smallestSize);
    add(1, twoLinesFrom - 1, room.smallestSize);
    return order;
}

} // namespace

qreal TextFit::lineWidth(const QFont& font, const QString& line)
{
    // horizontalAdvance counts the spacing after the last letter too: three letters with spacing 2
    // give 6 extra, of which 4 remain.
    return QFontMetricsF(font).horizontalAdvance(line) - font.letterSpacing();
}

qreal TextFit::lineGap(const QFont& font)
{
    return std::round(QFontMetricsF(font).capHeight() * 0.5);
}

qreal TextFit::blockHeight(const QFont& font, int lines)
{
    return QFontMetricsF(font).capHeight() * lines + lineGap(font) * (lines - 1);
}

std::vector<FittedText> TextFit::fit(const std::vector<Request>& requests)
{
    // The first request's room sets the faces, sizes, weight and spacing for the whole group,
    // while each text is measured against its own width and height. The group must hold at least
    // one request.
    const TextRoom& shared = requests.front().room;
    for (const Request& request : requests)
        if (request.listed)
            fittedTexts << request.text;

    std::vector<FittedText> fitted;
    for (const Candidate& candidate : candidates(shared)) {
        const QFont font = candidateFont(shared, candidate.family, candidate.size);
        fitted.clear();
        for (const Request& request : requests) {
            if (!drawsEveryLetter(font, request.text))
                break;
            // One line is tried first even for a two-line candidate, so in a group a short word
            // stays whole while a longer neighbour breaks in the same font.
            std::optional<QStringList> laid = layout(font, request.text, request.room, 1);
            if (!laid && candidate.lines == 2 && request.room.twoLineHeight > 0)
                laid = layout(font, request.text, request.room, 2);
            if (!laid)
                break;
            fitted.push_back({font, *laid});
        }
        if (fitted.size() == requests.size())
            return fitted;
    }

    const QStringList families = facesOf(shared);
    // Nothing fits: each is drawn as small and condensed as it may be, and the build fails.
    const QFont smallest = candidateFont(shared, families.back(), shared.smallestSize);
    fitted.clear();
    for (const Request& request : requests) {
        if (!drawsEveryLetter(smallest, request.text))
            misfits << QStringLiteral("%1: \"%2\" holds letters the typeface lacks")
                           .arg(request.where, request.text);
        else if (!layout(smallest, request.text, request.room, 1) &&
                 !(request.room.twoLineHeight > 0 &&
                   layout(smallest, request.text, request.room, 2)))
            misfits << QStringLiteral("%1: \"%2\" does not fit %3 × %4 pixels, even at %5 pixels "
                                      "in %6")
                           .arg(request.where, request.text)
                           .arg(request.room.width)
                           .arg(request.room.height)
                           .arg(shared.smallestSize)
                           .arg(families.back());
        // Each request still gets an entry, unbroken, so results keep matching the requests by
        // position.
        fitted.push_back({smallest, {request.text}});
    }
    return fitted;
}

FittedText TextFit::fit(const QString& text, const TextRoom& room, const QString& where)
{
    return fit(std::vector<Request>{{text, room, where}}).front();
}

void TextFit::drawCapitals(QPainter& painter, const QRectF& box, const FittedText& text,
                           const QColor& colour, Qt::Alignment horizontal)
{
    if (text.lines.size() == 1) {
        drawCentredCapitals(painter, box, text.lines.front(), text.font, colour, horizontal);
        return;
    }
    // These are the top, pitch and capital height that inkFits assumes; if they differed, ink
    // measured as fitting could leave the box.
    const qreal capHeight = QFontMetricsF(text.font).capHeight();
    const qreal pitch = capHeight + lineGap(text.font);
    const qreal top =
        box.top() + (box.height() - blockHeight(text.font, int(text.lines.size()))) / 2;
    for (qsizetype i = 0; i < text.lines.size(); ++i)
        drawCentredCapitals(painter, QRectF(box.left(), top + i * pitch, box.width(), capHeight),
                            text.lines[i], text.font, colour, horizontal);
}

QStringList TextFit::takeMisfits()
{
    return std::exchange(misfits, {});
}

void TextFit::list(const QString& text)
{
    fittedTexts << text;
}

QStringList TextFit::takeTexts()
{
    // main discards the English texts this way before the first language, so each language's list
    // starts empty.
    return std::exchange(fittedTexts, {});
}

} // namespace quoralis::artgen
