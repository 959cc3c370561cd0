#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QRectF;
class QColor;

namespace quoralis::artgen {

// How a text stands in its room's height: capitals centred (as drawCentredCapitals places them,
// one or two lines as a block), or one line of ordinary letters centred by its ascent and
// descent (as lineBaseline places it).
enum class Placement { Capitals, Line };

// Where a text may be drawn, and how far it may give way to fit there.
struct TextRoom {
    qreal width = 0;         // the widest a line may be, in the picture's pixels
    qreal height = 0;        // the height its letters' ink must stay within, accents included
    qreal twoLineHeight = 0; // the same for two lines; 0 where the picture has no room for them
    int pixelSize = 0;       // the size it has where it fits
    int smallestSize = 0;    // the smallest it may become
    bool bold = false;
    QString family;          // its face; the condensed face is tried next
    qreal letterSpacing = 0; // added after each letter but the last
    Placement placement = Placement::Capitals;
    // Whether the face shrinks to its smallest before the condensed face is tried (else the
    // condensed face comes first at each size).
    bool shrinkBeforeCondensing = false;
    // Below this size a second line is tried before a smaller first one; 0: only once one line
    // fits at no size.
    int twoLinesBelow = 0;
};

// A text as it will be drawn: its font and its one or two lines.
struct FittedText {
    QFont font;
    QStringList lines;
};

// Fits texts that share one font into their rooms: the first way in which every one of them
// fits, trying the room's size and then smaller ones down to its smallest, in the room's face and
// the condensed one, on one line and, where there is room, on two (in the order the room asks,
// see TextRoom); a text that fits on one line stays on one. A text that fits no way,
// or holds a letter its face does not have, is noted as a misfit, naming where it goes; it is
// then drawn in the smallest condensed size.
class TextFit {
public:
    struct Request {
        QString text;
        TextRoom room;
        QString where;      // the picture's name, for the misfit's message
        bool listed = true; // among the texts drawn (see takeTexts); a letter of a word is not
    };

    static std::vector<FittedText> fit(const std::vector<Request>& requests);
    static FittedText fit(const QString& text, const TextRoom& room, const QString& where);

    // The width of a line as drawn: the advance of its letters, without the spacing after the
    // last one.
    static qreal lineWidth(const QFont& font, const QString& line);
    // The height the lines of a text stand in the font: their capitals and the gap between.
    static qreal blockHeight(const QFont& font, int lines);
    // The gap between two lines of capitals.
    static qreal lineGap(const QFont& font);

    // Draws the lines of capitals vertically centred in box as one block, each aligned left,
    // centred or right; one line is drawn exactly as drawCentredCapitals draws it.
    static void drawCapitals(QPainter& painter, const QRectF& box, const FittedText& text,
                             const QColor& colour, Qt::Alignment horizontal = Qt::AlignHCenter);

    // The misfits noted since the last call, which forgets them.
    static QStringList takeMisfits();
    // Adds a text to those drawn, where it is fitted piece by piece.
    static void list(const QString& text);
    // Every text drawn since the last call, which forgets them.
    static QStringList takeTexts();
};

} // namespace quoralis::artgen
