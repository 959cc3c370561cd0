/*
 * Draws the window's fixed pictures and returns them paired with their names. FurnitureArt::draw
 * calls one function per picture, each of which fills an opaque canvas with the ground the picture
 * lies on, paints antialiased shapes over it and hands back the image. The constants give sizes in
 * the picture's own pixels, and the canvases apply the current CanvasScale, so that must be set
 * before draw is called. The loading picture takes its word from ArtworkTexts and fits it to the
 * room its discs leave.
 */
#include "tools/artgen/FurnitureArt.h"

#include "assets/ArtworkTexts.h"
#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"
#include "tools/artgen/TextFit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace quoralis::artgen {

namespace {

// The logo: the product name pressed into the window, rising to the right.
constexpr int LogoWidth = 87;
constexpr int LogoHeight = 52;
// Negative because Qt's y axis points down, where a positive angle turns clockwise and would lower
// the right end.
constexpr qreal LogoRiseDegrees = -9.0;
// Sets the word's proportion to the trade-mark sign rather than its final size, since logo()
// scales the finished outline to the picture.
constexpr int LogoPixelSize = 22;
constexpr int LogoMarkPixelSize = 8;
constexpr qreal LogoMargin = 1.5;
const QColor LogoFace{196, 208, 200};
const QColor LogoShadow{112, 125, 116};
const QColor LogoLight{255, 255, 255};

constexpr int PanelWidth = 288;
constexpr int PanelHeight = 291;
constexpr qreal PanelCornerRadius = 8.0;
constexpr qreal PanelBorderWidth = 2.0;
const QColor PanelBorder{172, 202, 200};

// The selection dot sits on the white disc of an option, so its ground is white; its disc is
// centred where the option disc's centre falls in the dot's picture.
constexpr int DotWidth = 10;
constexpr int DotHeight = 9;
// With radius 4 the disc spans 1 to 9 across and 0 to 8 down, leaving a free column on each side
// and a free row below.
const QPointF DotCentre(5.0, 4.0);
constexpr qreal DotRadius = 4.0;

constexpr int LoadingWidth = 200;
constexpr int LoadingHeight = 100;
const QColor LoadingText{214, 236, 150};
constexpr int LoadingPixelSize = 17;
constexpr qreal LoadingLetterSpacing = 1.5;
constexpr qreal LoadingGap = 10.0;
constexpr qreal LoadingDiscGap = 6.0;
constexpr int LoadingSmallestSize = 9;
// The word and the discs keep this far from the picture's sides, and from its top and bottom.
constexpr qreal LoadingClearance = 10.0;
struct LoadingDisc {
    qreal diameter;
    QColor colour;
};
// Drawn from left to right in this order; loading() works out the room for the word from these
// diameters.
const LoadingDisc LoadingDiscs[] = {
    {13.0, QColor(93, 100, 59)},
    {22.0, QColor(185, 215, 43)},
    {32.0, QColor(220, 255, 51)},
};

constexpr int ThumbSize = 17;
const QColor ThumbHighlight{176, 212, 200};
const QColor ThumbShade{10, 22, 20};

constexpr int RulerWidth = 8;
constexpr int RulerHeight = 134;
constexpr qreal RulerBarWidth = 6.0;

QImage logo()
{
    QImage image = opaqueCanvas(LogoWidth, LogoHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);

    const QFont name = artFont(SansFamily, LogoPixelSize, true);
    const QFont mark = artFont(SansFamily, LogoMarkPixelSize, true);
    const qreal nameWidth = textWidth(name, ProductWordmark);
    QPainterPath word = textOutline(name, ProductWordmark, QPointF(0, 0));
    // The trade-mark sign hangs from the top of the tall letters.
    const qreal tall = QFontMetricsF(name).tightBoundingRect(QStringLiteral("l")).height();
    // The baseline is at y 0 and up is negative. If the tall letters are 16 high and the sign's
    // capitals 6, its baseline is -10 and its top -16, level with theirs.
    word.addPath(textOutline(mark, TradeMarkSign,
                             QPointF(nameWidth + 0.5, -tall + QFontMetricsF(mark).capHeight())));

    // Rise the word, then scale it to fill the picture less a margin for the relief.
    QTransform rise;
    rise.rotate(LogoRiseDegrees);
    word = rise.map(word);
    const QRectF bounds = word.boundingRect();
    // The smaller ratio serves both directions, so the word fits without distortion. The room is
    // 84 × 49: bounds of 168 × 49 would give 0.5.
    const qreal scale = std::min((LogoWidth - 2 * LogoMargin) / bounds.width(),
                                 (LogoHeight - 2 * LogoMargin) / bounds.height());
    QTransform place;
    // QTransform applies the last call first: the word's centre moves to the origin, is scaled
    // there, then goes to the picture's middle.
    place.translate(LogoWidth / 2.0, LogoHeight / 2.0);
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    word = place.map(word);

    // Pressed in: shade on the upper-left inner edges, light on the lower-right ones.
    painter.setPen(Qt::NoPen);
    // The order matters: the face is painted last and covers both shifted copies except for the
    // thin edges that make the relief.
    painter.setBrush(LogoLight);
    painter.drawPath(word.translated(0.8, 0.8));
    painter.setBrush(LogoShadow);
    painter.drawPath(word.translated(-0.8, -0.8));
    painter.setBrush(LogoFace);
    painter.drawPath(word);
    return image;
}

QImage panel()
{
    QImage image = opaqueCanvas(PanelWidth, PanelHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PanelBorder);
    painter.drawRoundedRect(QRectF(0, 0, PanelWidth, PanelHeight), PanelCornerRadius,
                            PanelCornerRadius);
    painter.setBrush(PanelColour);
    // Taking the border's width off the radius, 8 - 2 = 6, gives both corners the same centre, so
    // the border is equally wide round the bend.
    const qreal inner = PanelCornerRadius - PanelBorderWidth;
    painter.drawRoundedRect(QRectF(PanelBorderWidth, PanelBorderWidth,
                                   PanelWidth - 2 * PanelBorderWidth,
                                   PanelHeight - 2 * PanelBorderWidth),
                            inner, inner);
    return image;
}

QImage dot()
{
    QImage image = opaqueCanvas(DotWidth, DotHeight, White);
    QPainter painter(&image);
    useSmoothRendering(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawEllipse(DotCentre, DotRadius, DotRadius);
    return image;
}

// The word and three discs growing to the right, all centred on one line.
QImage loading()
{
    QImage image = opaqueCanvas(LoadingWidth, LoadingHeight, PanelColour);
    QPainter painter(&image);
    useSmoothRendering(painter);

    // Counts a gap for each disc, one more than lies between them: 13 + 22 + 32 + 3 × 6 = 85. The
    // word's width and the total below both correct for the extra gap, leaving the word 200 - 20 -
    // 10 - 85 + 6 = 91.
    qreal discs = 0;
    for (const LoadingDisc& disc : LoadingDiscs)
        discs += LoadingDiscGap + disc.diameter;
    const FittedText word = TextFit::fit(
        ArtworkTexts::capitals(ArtworkTexts::Loading),
        {.width = LoadingWidth - 2 * LoadingClearance - LoadingGap - discs + LoadingDiscGap,
         .height = LoadingHeight - 2 * LoadingClearance,
         .twoLineHeight = LoadingHeight - 2 * LoadingClearance,
         .pixelSize = LoadingPixelSize,
         .smallestSize = LoadingSmallestSize,
         .bold = true,
         .family = SansFamily,
         .letterSpacing = LoadingLetterSpacing},
        QStringLiteral("imgLoading"));
    // The fitted text may have several lines; the widest decides how much room the word takes.
    qreal wordWidth = 0;
    for (const QString& line : word.lines)
        wordWidth = std::max(wordWidth, TextFit::lineWidth(word.font, line));
    // A word using all 91 pixels makes this 91 + 10 + 85 - 6 = 180, which centres with the
    // clearance of 10 on each side.
    const qreal total = wordWidth + LoadingGap + discs - LoadingDiscGap;

    qreal left = (LoadingWidth - total) / 2.0;
    const qreal middle = LoadingHeight / 2.0;
    // The box is as wide as the widest line, so a single line fills it from the left while several
    // are centred on one another.
    TextFit::drawCapitals(painter, QRectF(left, 0, wordWidth, LoadingHeight), word, LoadingText,
                          word.lines.size() == 1 ? Qt::AlignLeft : Qt::AlignHCenter);
    left += wordWidth + LoadingGap;
    painter.setPen(Qt::NoPen);
    // left is the near edge of the next disc, so the gaps stay equal though the diameters grow.
    // After a word of 91 the discs span 111 to 124, 130 to 152 and 158 to 190.
    for (const LoadingDisc& disc : LoadingDiscs) {
        painter.setBrush(disc.colour);
        painter.drawEllipse(QPointF(left + disc.diameter / 2.0, middle), disc.diameter / 2.0,
                            disc.diameter / 2.0);
        left += disc.diameter + LoadingDiscGap;
    }
    return image;
}

// A shaded teal ball lit from the upper left.
QImage thumb()
{
    QImage image = opaqueCanvas(ThumbSize, ThumbSize, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    // The half pixel on each side leaves room for the antialiased rim.
    const QRectF ball(0.5, 0.5, ThumbSize - 1.0, ThumbSize - 1.0);
    // The focal point, about (5.3, 5.0) against the centre (8.5, 8.5), is where the highlight
    // falls. It must stay inside the circle of radius 8.
    QRadialGradient light(ball.center(), ball.width() / 2.0,
                          ball.center() - QPointF(ball.width() * 0.2, ball.height() * 0.22));
    light.setColorAt(0.0, ThumbHighlight);
    light.setColorAt(0.45, DarkTeal);
    light.setColorAt(1.0, ThumbShade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(ball);
    return image;
}

QImage ruler()
{
    QImage image = opaqueCanvas(RulerWidth, RulerHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    // Centres the bar from 1 to 7; the corner radius of half its width then makes both ends
    // half-round.
    const qreal left = (RulerWidth - RulerBarWidth) / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawRoundedRect(QRectF(left, 0, RulerBarWidth, RulerHeight), RulerBarWidth / 2.0,
                            RulerBarWidth / 2.0);
    return image;
}

} // namespace

// The names are the keys of the list. dot1 and dot2 get equal pictures, each drawn afresh.
PictureList FurnitureArt::draw()
{
    return {
        {QStringLiteral("imgTop"), logo()},        {QStringLiteral("Shape1"), panel()},
        {QStringLiteral("dot1"), dot()},           {QStringLiteral("dot2"), dot()},
        {QStringLiteral("imgLoading"), loading()}, {QStringLiteral("ImageVThumb"), thumb()},
        {QStringLiteral("ImageVRuler"), ruler()},
    };
}

} // namespace quoralis::artgen
