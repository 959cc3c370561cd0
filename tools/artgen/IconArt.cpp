/*
 * Draws a perforated stamp from a small table of designs, each laid out on its own square grid.
 * The requested side selects a design, and the painter is scaled so that one grid unit becomes
 * side / grid pixels. Paper, frame and name are then built as paths in grid units and painted from
 * back to front. Raster pictures pass through that choice, while direct painting uses the full
 * design whatever the side.
 */
#include "tools/artgen/IconArt.h"

#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"

#include <QLinearGradient>
#include <QPainter>

namespace quoralis::artgen {

namespace {

constexpr int SmallIconSize = 48;
constexpr int LargeIconSize = 256;

// One layout of the stamp, in the units of a square grid that is scaled to the icon's size.
struct StampDesign {
    qreal grid;
    QRectF paper;
    // Steps between hole centres along an edge, not holes: 9 steps place 10 centres, the outer two
    // on the corners. Must be positive, as it is a divisor.
    int holesAcross;
    int holesDown;
    qreal holeRadius;
    qreal frameInset;
    qreal frameWidth;
    QPointF shadowOffset;
    // Small icons have square notches on whole pixels, which stay crisp where round holes blur.
    bool squareNotches;
    // The product name, or a plain bar where letters would be a smudge.
    bool spellsName;
};

const StampDesign FullDesign{
    48.0, QRectF(2.5, 4.0, 43.0, 40.0), 9, 8, 1.55, 3.8, 0.9, QPointF(0.6, 1.0), false, true};
// Sizes are chosen to land on whole pixels at the grid's own size. Here notch centres are 12 / 4 =
// 3 apart, at 2, 5, 8, 11 and 14, and the frame's 1 pixel line centred on 2 + 2.5 = 4.5 fills
// exactly one column.
const StampDesign TinyDesign{
    16.0, QRectF(2.0, 2.0, 12.0, 12.0), 4, 4, 1.0, 2.5, 1.0, QPointF(0.0, 1.0), true, false};
const StampDesign SmallDesign{
    24.0, QRectF(2.0, 4.0, 20.0, 16.0), 5, 4, 1.0, 3.5, 1.0, QPointF(0.0, 1.0), true, false};
const StampDesign MediumDesign{
    32.0, QRectF(2.0, 4.0, 28.0, 24.0), 7, 6, 1.0, 3.5, 1.0, QPointF(0.0, 1.0), true, true};

constexpr qreal NameRiseDegrees = -18.0;
constexpr qreal NameWidthShare = 31.0 / 43.0; // of the paper's width
constexpr qreal BarHeightShare = 2.0 / 12.0;  // of the paper's height

const QColor PaperTop{64, 140, 236};
const QColor PaperBottom{24, 78, 182};
const QColor FrameColour{210, 230, 255};
const QColor ShadowColour{0, 20, 60, 70};
const QColor NameShadowColour{0, 30, 90, 110};

// Only sides equal to a grid map units to pixels one to one. A side of 22, for example, takes the
// 24 grid shrunk by 22 / 24, so its edges may blur.
const StampDesign& designFor(int side)
{
    if (side < 20)
        return TinyDesign;
    if (side < 32)
        return SmallDesign;
    if (side < 48)
        return MediumDesign;
    return FullDesign;
}

// The stamp's paper with half-hole notches along each edge.
QPainterPath perforatedPaper(const StampDesign& design)
{
    const QRectF& paper = design.paper;
    QPainterPath sheet;
    sheet.addRect(paper);
    QPainterPath holes;
    const auto addHoles = [&](QPointF from, QPointF to, int count) {
        for (int i = 0; i <= count; ++i) {
            // The cast keeps the division fractional; in integers, i / count would be 0 until the
            // last hole.
            const QPointF centre = from + (to - from) * (qreal(i) / count);
            const qreal r = design.holeRadius;
            if (design.squareNotches)
                holes.addRect(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)));
            else
                holes.addEllipse(centre, r, r);
        }
    };
    addHoles(paper.topLeft(), paper.topRight(), design.holesAcross);
    addHoles(paper.bottomLeft(), paper.bottomRight(), design.holesAcross);
    addHoles(paper.topLeft(), paper.bottomLeft(), design.holesDown);
    addHoles(paper.topRight(), paper.bottomRight(), design.holesDown);
    // The centres lie on the paper's edge, so only the inner half of each hole cuts into it. The
    // gaps are real, letting shadow and background show through.
    return sheet.subtracted(holes);
}

// The name, or its stand-in bar, rising across the middle of the paper.
QPainterPath slantedName(const StampDesign& design)
{
    const qreal width = design.paper.width() * NameWidthShare;
    QPainterPath name;
    if (design.spellsName) {
        name = textOutline(artFont(SansFamily, 12, true), ProductWordmark, QPointF(0, 0));
    } else {
        const qreal height = design.paper.height() * BarHeightShare;
        name.addRoundedRect(QRectF(0, 0, width, height), height / 2, height / 2);
    }
    const QRectF bounds = name.boundingRect();
    QTransform place;
    // Read from the last call up: centre on the origin, scale, tilt, move to the paper's middle.
    // The width is set before the tilt, so the full design's name is 31 units long along its
    // slope. The bar already has the wanted width, so its scale is 1.
    place.translate(design.paper.center().x(), design.paper.center().y());
    place.rotate(NameRiseDegrees);
    place.scale(width / bounds.width(), width / bounds.width());
    place.translate(-bounds.center().x(), -bounds.center().y());
    return place.map(name);
}

void paintDesign(QPainter& painter, const StampDesign& design, qreal side)
{
    painter.save();
    // From here until restore, all coordinates, offsets and pen widths are in grid units.
    painter.scale(side / design.grid, side / design.grid);

    const QPainterPath paper = perforatedPaper(design);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShadowColour);
    painter.drawPath(paper.translated(design.shadowOffset));

    QLinearGradient fill(0, design.paper.top(), 0, design.paper.bottom());
    fill.setColorAt(0.0, PaperTop);
    fill.setColorAt(1.0, PaperBottom);
    painter.setBrush(fill);
    painter.drawPath(paper);

    const qreal inset = design.frameInset;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FrameColour, design.frameWidth));
    painter.drawRect(design.paper.adjusted(inset, inset, -inset, -inset));

    const QPainterPath name = slantedName(design);
    painter.setPen(Qt::NoPen);
    if (design.spellsName) {
        painter.setBrush(NameShadowColour);
        painter.drawPath(name.translated(0.3, 0.6));
    }
    painter.setBrush(White);
    painter.drawPath(name);
    painter.restore();
}

} // namespace

QImage IconArt::picture(int side)
{
    QImage image = transparentCanvas(side, side);
    QPainter painter(&image);
    useSmoothRendering(painter);
    paintDesign(painter, designFor(side), side);
    // Painting ends before the conversion, which makes a new image with alpha no longer
    // premultiplied.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void IconArt::paint(QPainter& painter, qreal side)
{
    paintDesign(painter, FullDesign, side);
}

PictureList IconArt::draw()
{
    // Both sizes are at least 48, so both use the full design.
    return {
        {QStringLiteral("icon"), picture(SmallIconSize)},
        {QStringLiteral("icon256"), picture(LargeIconSize)},
    };
}

} // namespace quoralis::artgen
