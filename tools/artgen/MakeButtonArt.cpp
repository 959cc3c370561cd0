/*
 * Draws the oval button in four states on canvases of one size, 171 by 123 pixels. draw() calls
 * drawMake once per state, and drawMake paints from back to front: rim, face, sheen, then words.
 * wordsPath returns all the words as a single outline path, so the glow, the shadow and the ink
 * follow exactly the same shape. The rim is the same in each state.
 */
#include "tools/artgen/MakeButtonArt.h"

#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRegion>

namespace quoralis::artgen {

namespace {

constexpr int MakeWidth = 171;
constexpr int MakeHeight = 123;
constexpr qreal RimWidth = 3.5;

const QColor OvalBody{63, 66, 66};
const QColor OvalRim{88, 94, 98};
const QColor NormalText{185, 228, 68};
const QColor HoverText{196, 255, 41};
const QColor InactiveText{50, 50, 50};

// One string serves both the measuring and the drawing in wordsPath, so the centring always
// matches the text.
const QString ClickToMake = QStringLiteral("CLICK TO MAKE");
constexpr int CallPixelSize = 15;
constexpr qreal CallLetterSpacing = 1.2;
constexpr int NamePixelSize = 34;
constexpr int MarkPixelSize = 10;
// The gap between the call's baseline and the top of the name's tall letters.
constexpr qreal LineGap = 7.0;
// The pressed picture draws its words this much smaller.
constexpr qreal PressedScale = 0.92;
// The sheen is a round glow squashed to this share of its height.
constexpr qreal SheenFlattening = 0.42;

// Pressed keeps the normal ink and differs by its shading, smaller words and missing sheen. Hover
// and Inactive keep the raised face and change only the words.
enum class MakeState { Normal, Hover, Pressed, Inactive };

// "CLICK TO MAKE" above "quoralis(TM)", centred in the oval as one block.
QPainterPath wordsPath()
{
    QFont call = artFont(NarrowFamily, CallPixelSize, true);
    call.setLetterSpacing(QFont::AbsoluteSpacing, CallLetterSpacing);
    const QFont name = artFont(SansFamily, NamePixelSize, true);
    const QFont mark = artFont(SansFamily, MarkPixelSize, true);

    const QFontMetricsF callMetrics(call);
    const QFontMetricsF nameMetrics(name);
    // The spacing after the last letter is no part of the visible width.
    const qreal callWidth = callMetrics.horizontalAdvance(ClickToMake) - CallLetterSpacing;
    const qreal nameWidth = nameMetrics.horizontalAdvance(ProductWordmark);
    const qreal markWidth = QFontMetricsF(mark).horizontalAdvance(TradeMarkSign);
    // tightBoundingRect is relative to the baseline with y growing downwards, so the height of "l"
    // is the rise of the tall letters and the bottom of "q" is the depth of the tail.
    const qreal nameTall = nameMetrics.tightBoundingRect(QStringLiteral("l")).height();
    const qreal nameDeep = nameMetrics.tightBoundingRect(QStringLiteral("q")).bottom();
    const qreal blockHeight = callMetrics.capHeight() + LineGap + nameTall + nameDeep;

    // With capitals 11 high, tall letters 25 and a tail of 7, the block is 11 + 7 + 25 + 7 = 50
    // and top is 36.5. The baselines then fall at 47.5 and 79.5, and the tail ends at 86.5, which
    // leaves 36.5 below.
    const qreal top = (MakeHeight - blockHeight) / 2.0;
    const qreal callBaseline = top + callMetrics.capHeight();
    const qreal nameBaseline = callBaseline + LineGap + nameTall;
    const qreal nameLeft = (MakeWidth - nameWidth - markWidth) / 2.0;

    QPainterPath words =
        textOutline(call, ClickToMake, QPointF((MakeWidth - callWidth) / 2.0, callBaseline));
    words.addPath(textOutline(name, ProductWordmark, QPointF(nameLeft, nameBaseline)));
    // The trade-mark sign hangs from the top of the tall letters.
    const qreal markBaseline = nameBaseline - nameTall + QFontMetricsF(mark).capHeight();
    words.addPath(
        textOutline(mark, TradeMarkSign, QPointF(nameLeft + nameWidth + 1, markBaseline)));
    return words;
}

QImage drawMake(MakeState state)
{
    QImage image = opaqueCanvas(MakeWidth, MakeHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);

    // The half-pixel inset keeps the one-pixel outline, which straddles the oval's edge, within
    // the picture.
    const QRectF oval(0.5, 0.5, MakeWidth - 1.0, MakeHeight - 1.0);
    painter.setPen(QPen(blend(OvalRim, Black, 0.3), 1.0));
    painter.setBrush(OvalRim);
    painter.drawEllipse(oval);

    const QRectF face = oval.adjusted(RimWidth, RimWidth, -RimWidth, -RimWidth);
    const bool pressed = state == MakeState::Pressed;
    // The gradient's centre lies 18 pixels above the middle when raised and 18 below when pressed,
    // which turns the light round.
    QRadialGradient shading(face.center() + QPointF(0, pressed ? 18 : -18), face.width() * 0.7);
    shading.setColorAt(0.0, blend(OvalBody, White, pressed ? 0.02 : 0.08));
    shading.setColorAt(1.0, blend(OvalBody, Black, pressed ? 0.35 : 0.2));
    painter.setPen(QPen(blend(OvalBody, Black, 0.45), 1.0));
    painter.setBrush(shading);
    painter.drawEllipse(face);

    if (!pressed) {
        // A soft sheen over the top of the oval, fading out on every side.
        painter.save();
        // The clip is set before the move and the squash, so it stays in picture coordinates. It
        // is needed because the glow, centred at y = 27 and about 29 high each way, would reach
        // above the face's top at y = 4. The restore below keeps the clip and the squash off the
        // words.
        painter.setClipRegion(QRegion(face.toAlignedRect(), QRegion::Ellipse));
        painter.translate(face.center().x(), face.top() + face.height() * 0.2);
        painter.scale(1.0, SheenFlattening);
        const qreal radius = face.width() * 0.42;
        QRadialGradient sheen(QPointF(0, 0), radius);
        sheen.setColorAt(0.0, QColor(255, 255, 255, 62));
        sheen.setColorAt(0.6, QColor(255, 255, 255, 28));
        sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(sheen);
        painter.drawEllipse(QPointF(0, 0), radius, radius);
        painter.restore();
    }

    QPainterPath words = wordsPath();
    if (pressed) {
        // The last call acts on a point first: the words move to the origin, shrink there, and
        // return 1.5 pixels lower. The centre (85.5, 61.5) therefore lands on (85.5, 63).
        QTransform shrink;
        shrink.translate(MakeWidth / 2.0, MakeHeight / 2.0 + 1.5);
        shrink.scale(PressedScale, PressedScale);
        shrink.translate(-MakeWidth / 2.0, -MakeHeight / 2.0);
        words = shrink.map(words);
    }
    const QColor ink = state == MakeState::Hover      ? HoverText
                       : state == MakeState::Inactive ? InactiveText
                                                      : NormalText;
    // The glow goes down before the shadow and the ink, so it shows only around the letters.
    if (state == MakeState::Hover)
        drawGlow(painter, words, withAlpha(HoverText, 150), 3.5);
    painter.setPen(Qt::NoPen);
    if (state != MakeState::Inactive) {
        painter.setBrush(QColor(0, 0, 0, 110));
        painter.drawPath(words.translated(0, 1.2));
    }
    painter.setBrush(ink);
    painter.drawPath(words);
    return image;
}

} // namespace

PictureList MakeButtonArt::draw()
{
    return {
        {QStringLiteral("btnBottom"), drawMake(MakeState::Normal)},
        {QStringLiteral("btnBottomOn"), drawMake(MakeState::Hover)},
        {QStringLiteral("btnBottomClick"), drawMake(MakeState::Pressed)},
        {QStringLiteral("btnBottomOff"), drawMake(MakeState::Inactive)},
    };
}

} // namespace quoralis::artgen
