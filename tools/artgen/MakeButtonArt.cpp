#include "tools/artgen/MakeButtonArt.h"

#include "assets/ArtworkTexts.h"
#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"
#include "tools/artgen/TextFit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRegion>

#include <algorithm>
#include <cmath>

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

constexpr int CallPixelSize = 15;
constexpr int CallSmallestSize = 9;
// The call keeps this far inside the oval's face.
constexpr qreal CallClearance = 6.0;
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

struct WordsLayout {
    qreal callBaseline;
    qreal nameBaseline;
    qreal nameTall;
};

// Where the call and the name stand so that, as one block, they are centred in the oval.
WordsLayout layoutWords(const QFont& call, const QFont& name)
{
    const QFontMetricsF callMetrics(call);
    const QFontMetricsF nameMetrics(name);
    const qreal nameTall = nameMetrics.tightBoundingRect(QStringLiteral("l")).height();
    const qreal nameDeep = nameMetrics.tightBoundingRect(QStringLiteral("q")).bottom();
    const qreal blockHeight = callMetrics.capHeight() + LineGap + nameTall + nameDeep;
    const qreal top = (MakeHeight - blockHeight) / 2.0;
    const qreal callBaseline = top + callMetrics.capHeight();
    return {callBaseline, callBaseline + LineGap + nameTall, nameTall};
}

// The call fitted to the width of the oval's face at the top of its capitals.
FittedText fitCall(const QFont& name)
{
    QFont call = artFont(NarrowFamily, CallPixelSize, true);
    const qreal capsTop = layoutWords(call, name).callBaseline - QFontMetricsF(call).capHeight();
    const qreal halfWidth = MakeWidth / 2.0 - 0.5 - RimWidth;
    const qreal halfHeight = MakeHeight / 2.0 - 0.5 - RimWidth;
    const qreal above = (MakeHeight / 2.0 - capsTop) / halfHeight;
    const qreal chord = 2 * halfWidth * std::sqrt(std::max(0.0, 1 - above * above));
    return TextFit::fit(ArtworkTexts::capitals(ArtworkTexts::Make),
                        {.width = chord - 2 * CallClearance,
                         .height = MakeHeight,
                         .pixelSize = CallPixelSize,
                         .smallestSize = CallSmallestSize,
                         .bold = true,
                         .family = NarrowFamily,
                         .letterSpacing = CallLetterSpacing},
                        QStringLiteral("btnBottom"));
}

// The call above "quoralis(TM)", centred in the oval as one block. A call made smaller to fit
// keeps the baseline of the call at its full size, so the name stays where it is.
QPainterPath wordsPath(const FittedText& call)
{
    const QFont name = artFont(SansFamily, NamePixelSize, true);
    const QFont mark = artFont(SansFamily, MarkPixelSize, true);
    const WordsLayout layout = layoutWords(artFont(NarrowFamily, CallPixelSize, true), name);
    const QString callWords = call.lines.front();
    const qreal callWidth = TextFit::lineWidth(call.font, callWords);
    const qreal nameWidth = QFontMetricsF(name).horizontalAdvance(ProductWordmark);
    const qreal markWidth = QFontMetricsF(mark).horizontalAdvance(TradeMarkSign);
    const qreal nameLeft = (MakeWidth - nameWidth - markWidth) / 2.0;

    QPainterPath words = textOutline(call.font, callWords,
                                     QPointF((MakeWidth - callWidth) / 2.0, layout.callBaseline));
    words.addPath(textOutline(name, ProductWordmark, QPointF(nameLeft, layout.nameBaseline)));
    // The trade-mark sign hangs from the top of the tall letters.
    const qreal markBaseline =
        layout.nameBaseline - layout.nameTall + QFontMetricsF(mark).capHeight();
    words.addPath(
        textOutline(mark, TradeMarkSign, QPointF(nameLeft + nameWidth + 1, markBaseline)));
    return words;
}

QImage drawMake(MakeState state, const FittedText& call)
{
    QImage image = opaqueCanvas(MakeWidth, MakeHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);

    const QRectF oval(0.5, 0.5, MakeWidth - 1.0, MakeHeight - 1.0);
    painter.setPen(QPen(blend(OvalRim, Black, 0.3), 1.0));
    painter.setBrush(OvalRim);
    painter.drawEllipse(oval);

    const QRectF face = oval.adjusted(RimWidth, RimWidth, -RimWidth, -RimWidth);
    const bool pressed = state == MakeState::Pressed;
    QRadialGradient shading(face.center() + QPointF(0, pressed ? 18 : -18), face.width() * 0.7);
    shading.setColorAt(0.0, blend(OvalBody, White, pressed ? 0.02 : 0.08));
    shading.setColorAt(1.0, blend(OvalBody, Black, pressed ? 0.35 : 0.2));
    painter.setPen(QPen(blend(OvalBody, Black, 0.45), 1.0));
    painter.setBrush(shading);
    painter.drawEllipse(face);

    if (!pressed) {
        // A soft sheen over the top of the oval, fading out on every side.
        painter.save();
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

    QPainterPath words = wordsPath(call);
    if (pressed) {
        QTransform shrink;
        shrink.translate(MakeWidth / 2.0, MakeHeight / 2.0 + 1.5);
        shrink.scale(PressedScale, PressedScale);
        shrink.translate(-MakeWidth / 2.0, -MakeHeight / 2.0);
        words = shrink.map(words);
    }
    const QColor ink = state == MakeState::Hover      ? HoverText
                       : state == MakeState::Inactive ? InactiveText
                                                      : NormalText;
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
    const FittedText call = fitCall(artFont(SansFamily, NamePixelSize, true));
    return {
        {QStringLiteral("btnBottom"), drawMake(MakeState::Normal, call)},
        {QStringLiteral("btnBottomOn"), drawMake(MakeState::Hover, call)},
        {QStringLiteral("btnBottomClick"), drawMake(MakeState::Pressed, call)},
        {QStringLiteral("btnBottomOff"), drawMake(MakeState::Inactive, call)},
    };
}

} // namespace quoralis::artgen
