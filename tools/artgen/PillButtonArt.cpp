/*
 * Draws the bar-shaped buttons, each as its own picture 33 pixels high. draw() picks shape,
 * colours, relief and label for a picture, and drawBar paints them in a fixed order: body,
 * optional fade, label, then the join at a square end. The teal buttons go through addTealButton,
 * which keeps one body look and varies the label's colour, while the olive one keeps its label and
 * varies the body. Shapes with a square end are meant to sit beside each other, so their widths
 * and join lines have to be changed together.
 */
#include "tools/artgen/PillButtonArt.h"

#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"

#include <QLinearGradient>
#include <QPainter>

namespace quoralis::artgen {

namespace {

constexpr int ButtonHeight = 33;
// Back and Next side by side take 82 + 81 = 163 pixels, the same width as the Choose button.
constexpr int SmallButtonWidth = 82;
constexpr int NextButtonWidth = 81;
constexpr int ChooseButtonWidth = 163;

// Glyphs are drawn to suit this size; drawLabel scales them and their gap by the label's size
// divided by it.
constexpr int LabelPixelSize = 12;
constexpr int PressedLabelPixelSize = 11;
constexpr int ChooseLabelPixelSize = 14;
constexpr qreal GlyphGap = 5.0;

const QColor TealEdge{33, 47, 38};
const QColor OliveBody{42, 45, 28};
const QColor OliveEdge{30, 32, 18};
const QColor PaleOliveGloss{214, 222, 160};
const QColor BrightOliveBody{55, 65, 7};
const QColor YellowGreenBody{146, 186, 22};
const QColor YellowGreenGloss{236, 255, 150};

// These colour the label and its glyph, not the bar, whose teal stays the same under the pointer.
const QColor HelpHover{59, 255, 237};
const QColor HelpPressed{74, 140, 131};
const QColor BackHover{216, 247, 65};
const QColor BackPressed{196, 226, 52};
const QColor NextHover{199, 240, 0};
const QColor NextPressed{182, 220, 8};
const QColor CancelHover{255, 51, 51};
const QColor CancelPressed{153, 51, 49};
const QColor PrintHover{216, 247, 65};
const QColor PrintPressed{196, 226, 52};
const QColor InactiveText{123, 137, 134};

// How far an inactive bar is faded into the background.
constexpr qreal InactiveFade = 0.35;

enum class Glyph { None, Information, ArrowLeft, ArrowRight, Printer };
// Pressed reverses the body's light and lowers the label by one pixel. Faded is drawn as a raised
// bar and then veiled, so it needs no colours of its own.
enum class Relief { Raised, Pressed, Faded };

// The gloss colour is used at low opacity only: as the upper band of a raised bar, or as the
// reflection at the bottom of a pressed one.
struct BarLook {
    QColor body;
    QColor edge;
    QColor gloss;
};

// A false flag gives a square end, which also makes drawJoin put a line on that side. The width is
// that of the whole picture in pixels.
struct BarShape {
    int width;
    bool roundLeft;
    bool roundRight;
};

// The family comes last because it has a default: a label built from four values gets the sans
// face.
struct BarLabel {
    QString text;
    Glyph glyph;
    QColor colour;
    int pixelSize;
    QString family = SansFamily;
};

const BarLook TealLook{DarkTeal, TealEdge, White};

// Layout width of a glyph at the normal label size. The shapes in drawGlyph reach about 6 to each
// side of their centre, so a wider shape needs a larger value here.
constexpr qreal GlyphWidth = 12.0;

// Shapes are given around the origin, then moved and scaled by the painter, so the pen widths
// scale too. Glyph::None draws nothing, which lets drawLabel call this for every label.
void drawGlyph(QPainter& painter, Glyph glyph, QPointF centre, qreal scale, const QColor& colour)
{
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    switch (glyph) {
    case Glyph::Information: {
        painter.setBrush(Qt::NoBrush);
        // The ring needs a pen and no brush, while the dot and stem need the reverse, hence the
        // switch back after the ellipse.
        painter.setPen(QPen(colour, 1.4));
        painter.drawEllipse(QPointF(0, 0), 5.6, 5.6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(0, -2.9), 0.95, 0.95);
        painter.drawRoundedRect(QRectF(-0.85, -1.1, 1.7, 4.6), 0.4, 0.4);
        break;
    }
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight: {
        // One outline serves both arrows by mirroring x: the tip is at (6, 0) for the right arrow
        // and (-6, 0) for the left one.
        const qreal direction = glyph == Glyph::ArrowRight ? 1.0 : -1.0;
        QPainterPath arrow;
        arrow.moveTo(6.0 * direction, 0);
        arrow.lineTo(0.5 * direction, -5.0);
        arrow.lineTo(0.5 * direction, -1.6);
        arrow.lineTo(-6.0 * direction, -1.6);
        arrow.lineTo(-6.0 * direction, 1.6);
        arrow.lineTo(0.5 * direction, 1.6);
        arrow.lineTo(0.5 * direction, 5.0);
        arrow.closeSubpath();
        painter.drawPath(arrow);
        break;
    }
    case Glyph::Printer: {
        // The sheet waiting on top, the body, and the printed sheet coming out below.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 1.2));
        painter.drawRect(QRectF(-3.4, -5.4, 6.8, 3.4));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // The body starts at -2.4, covering the lower line of the upper sheet at -2, and ends at
        // 2.8, exactly where the lower sheet begins.
        painter.drawRoundedRect(QRectF(-6.0, -2.4, 12.0, 5.2), 1.2, 1.2);
        painter.drawRect(QRectF(-3.4, 2.8, 6.8, 2.8));
        break;
    }
    case Glyph::None:
        break;
    }
    painter.restore();
}

// The text and its glyph, centred together; Next keeps its arrow after the text.
void drawLabel(QPainter& painter, const QRectF& face, const BarLabel& label, qreal drop,
               const QColor& shadow)
{
    const QFont font = artFont(label.family, label.pixelSize, true);
    // A pressed label of 11 pixels gives 11 / 12, about 0.92, so the glyph takes 11 pixels and the
    // gap about 4.6. The text and its glyph shrink together.
    const qreal scale = qreal(label.pixelSize) / LabelPixelSize;
    const qreal glyphWidth = label.glyph == Glyph::None ? 0.0 : GlyphWidth * scale;
    const qreal gap = label.glyph == Glyph::None ? 0.0 : GlyphGap * scale;
    const qreal textWidthNow = textWidth(font, label.text);
    // With a face centred at x = 41, a text 30 wide, a glyph of 12 and a gap of 5, the group is 47
    // wide and starts at 17.5. The text then starts at 34.5 with the glyph's centre at 23.5; for
    // the right arrow the text starts at 17.5 and the glyph's centre is at 58.5.
    const qreal groupLeft = face.center().x() - (glyphWidth + gap + textWidthNow) / 2.0;
    const bool glyphAfter = label.glyph == Glyph::ArrowRight;
    const qreal textLeft = glyphAfter ? groupLeft : groupLeft + glyphWidth + gap;
    const qreal glyphCentreX = glyphAfter ? groupLeft + textWidthNow + gap + glyphWidth / 2.0
                                          : groupLeft + glyphWidth / 2.0;
    const QRectF textBox(textLeft, face.top() + drop, textWidthNow, face.height());
    const qreal middleY = face.center().y() + drop;

    // Both shadows come first, one pixel lower, so that neither can darken the coloured text or
    // glyph.
    drawCentredCapitals(painter, textBox.translated(0, 1), label.text, font, shadow, Qt::AlignLeft);
    drawGlyph(painter, label.glyph, QPointF(glyphCentreX, middleY + 1), scale, shadow);
    drawCentredCapitals(painter, textBox, label.text, font, label.colour, Qt::AlignLeft);
    drawGlyph(painter, label.glyph, QPointF(glyphCentreX, middleY), scale, label.colour);
}

// The bar's body with its edge, lit from above when raised and shaded when pressed in.
void drawBody(QPainter& painter, const QPainterPath& body, const QRectF& outer,
              const BarShape& shape, const BarLook& look, bool pressed)
{
    // The raised bar keeps its own colour at the top and darkens downwards; the pressed one is
    // darkest at the top and reaches its own colour at the bottom.
    QLinearGradient fill(0, 0, 0, ButtonHeight);
    fill.setColorAt(0.0, pressed ? blend(look.body, Black, 0.35) : look.body);
    fill.setColorAt(1.0, pressed ? look.body : blend(look.body, Black, 0.2));
    painter.setPen(QPen(look.edge, 1.0));
    painter.setBrush(fill);
    painter.drawPath(body);

    painter.save();
    // The shading below is drawn as plain rectangles and a band that may run past the bar, so the
    // clip is what keeps it inside the rounded ends.
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    if (pressed) {
        // Shade falls from the top and a dim reflection lies along the bottom.
        QLinearGradient shade(0, 1, 0, 10);
        // Beyond its ends a gradient keeps its end colour, so this shade stays clear below y = 10
        // and the reflection stays clear above y = 23. That is why both can fill the whole bar.
        shade.setColorAt(0.0, QColor(0, 0, 0, 120));
        shade.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setBrush(shade);
        painter.drawRect(outer);
        QLinearGradient reflection(0, ButtonHeight - 10, 0, ButtonHeight - 2);
        reflection.setColorAt(0.0, withAlpha(look.gloss, 0));
        reflection.setColorAt(1.0, withAlpha(look.gloss, 40));
        painter.setBrush(reflection);
        painter.drawRect(outer);
    } else {
        // The glossy band: a lighter capsule over the upper half.
        const QRectF band = outer.adjusted(shape.roundLeft ? 3 : -2, 2, shape.roundRight ? -3 : 2,
                                           -(ButtonHeight / 2.0 + 1.5));
        // The band runs from y = 2.5 to 14.5, so it is 12 high and its corner radius is 6. At a
        // square end it reaches 2 pixels further out than the bar, which puts most of its rounding
        // outside the picture.
        QLinearGradient gloss(0, band.top(), 0, band.bottom());
        gloss.setColorAt(0.0, withAlpha(look.gloss, 110));
        gloss.setColorAt(1.0, withAlpha(look.gloss, 22));
        painter.setBrush(gloss);
        painter.drawRoundedRect(band, band.height() / 2.0, band.height() / 2.0);
    }
    painter.restore();
}

// Where Back meets Next, a groove and a highlight join the two pictures into one bar.
void drawJoin(QPainter& painter, const BarShape& shape, bool faded)
{
    painter.setPen(Qt::NoPen);
    // The square right end gets a dark line in its last column and the square left end a light one
    // in its first. Placed side by side, the two columns touch and read as one groove.
    if (!shape.roundRight) {
        painter.setBrush(withAlpha(Black, faded ? 40 : 110));
        painter.drawRect(QRectF(shape.width - 1, 1, 1, ButtonHeight - 2));
    }
    if (!shape.roundLeft) {
        painter.setBrush(withAlpha(White, faded ? 20 : 45));
        painter.drawRect(QRectF(0, 1, 1, ButtonHeight - 2));
    }
}

QImage drawBar(const BarShape& shape, const BarLook& look, Relief relief, const BarLabel& label)
{
    QImage image = opaqueCanvas(shape.width, ButtonHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);

    // A square end runs past the picture's side, so its edge line is not drawn there.
    const qreal left = shape.roundLeft ? 0.5 : -2.0;
    const qreal right = shape.roundRight ? shape.width - 0.5 : shape.width + 2.0;
    // At a round end the edge line is centred half a pixel in and fills the outermost pixel; at a
    // square end it lies 2 pixels outside and is cut off.
    const QRectF outer(left, 0.5, right - left, ButtonHeight - 1.0);
    const QPainterPath body = capsulePath(outer, shape.roundLeft, shape.roundRight);
    const bool pressed = relief == Relief::Pressed;
    const bool faded = relief == Relief::Faded;
    drawBody(painter, body, outer, shape, look, pressed);

    // Faded before the label, so the inactive text keeps its own grey.
    if (faded) {
        painter.setPen(Qt::NoPen);
        // The veil's opacity is 255 * 0.35, rounded to 89.
        painter.setBrush(withAlpha(BackgroundColour, qRound(255 * InactiveFade)));
        painter.drawPath(body);
    }
    // A faint shadow lifts the label off the body; the faded bar's label stays flat.
    const QColor shadow(0, 0, 0, faded ? 0 : 90);
    // The label is centred in the visible part of the bar. For Back, outer runs from 0.5 to 84,
    // but the picture ends at 82, so the centre is 41.25 and not 42.25.
    drawLabel(painter, outer.intersected(QRectF(QPointF(0, 0), image.deviceIndependentSize())),
              label, pressed ? 1.0 : 0.0, shadow);
    // The join comes last because the veil would otherwise dim it a second time; drawJoin already
    // uses weaker lines for a faded bar.
    drawJoin(painter, shape, faded);
    return image;
}

// Adds three pictures under the given name, with nothing, "On" and "Click" appended. The hover
// picture differs from the normal one only in label colour.
void addTealButton(PictureList& pictures, const QString& name, const BarShape& shape,
                   const QString& text, Glyph glyph, const QColor& hover, const QColor& pressed,
                   bool smallerWhenPressed)
{
    // Help passes false and keeps its 12-pixel label when pressed; the other teal buttons drop to
    // 11.
    const int pressedSize = smallerWhenPressed ? PressedLabelPixelSize : LabelPixelSize;
    pictures.push_back(
        {name, drawBar(shape, TealLook, Relief::Raised, {text, glyph, White, LabelPixelSize})});
    pictures.push_back(
        {name + QStringLiteral("On"),
         drawBar(shape, TealLook, Relief::Raised, {text, glyph, hover, LabelPixelSize})});
    pictures.push_back(
        {name + QStringLiteral("Click"),
         drawBar(shape, TealLook, Relief::Pressed, {text, glyph, pressed, pressedSize})});
}

} // namespace

PictureList PillButtonArt::draw()
{
    // Back is square on its right and Next on its left, so the two must stand in that order to
    // form one bar. Print has no shape of its own and uses Help's.
    const BarShape help{SmallButtonWidth, true, true};
    const BarShape back{SmallButtonWidth, true, false};
    const BarShape next{NextButtonWidth, false, true};
    const BarShape cancel{SmallButtonWidth, true, true};
    const BarShape choose{ChooseButtonWidth, true, true};

    PictureList pictures;
    addTealButton(pictures, QStringLiteral("btnHelp"), help, QStringLiteral("HELP"),
                  Glyph::Information, HelpHover, HelpPressed, false);
    addTealButton(pictures, QStringLiteral("btnBack"), back, QStringLiteral("BACK"),
                  Glyph::ArrowLeft, BackHover, BackPressed, true);
    addTealButton(pictures, QStringLiteral("btnNext"), next, QStringLiteral("NEXT"),
                  Glyph::ArrowRight, NextHover, NextPressed, true);
    addTealButton(pictures, QStringLiteral("btnCancel"), cancel, QStringLiteral("CANCEL"),
                  Glyph::None, CancelHover, CancelPressed, true);
    addTealButton(pictures, QStringLiteral("btnPrint"), help, QStringLiteral("PRINT"),
                  Glyph::Printer, PrintHover, PrintPressed, true);

    pictures.push_back(
        {QStringLiteral("btnBackGray"),
         drawBar(back, TealLook, Relief::Faded,
                 {QStringLiteral("BACK"), Glyph::ArrowLeft, InactiveText, LabelPixelSize})});
    pictures.push_back(
        {QStringLiteral("btnNextGray"),
         drawBar(next, TealLook, Relief::Faded,
                 {QStringLiteral("NEXT"), Glyph::ArrowRight, InactiveText, LabelPixelSize})});

    const QString chooseText = QStringLiteral("CHOOSE YOUR PICTURE");
    // The longest label takes the condensed face to keep clear of the rounded ends.
    const BarLabel chooseLabel{chooseText, Glyph::None, White, ChooseLabelPixelSize, NarrowFamily};
    // The three Choose pictures share one white label and stay raised even when clicked, so only
    // the body and gloss colours tell them apart and the words do not move.
    pictures.push_back(
        {QStringLiteral("btnChoose"),
         drawBar(choose, {OliveBody, OliveEdge, PaleOliveGloss}, Relief::Raised, chooseLabel)});
    pictures.push_back({QStringLiteral("btnChooseOn"),
                        drawBar(choose, {BrightOliveBody, OliveEdge, PaleOliveGloss},
                                Relief::Raised, chooseLabel)});
    pictures.push_back({QStringLiteral("btnChooseClick"),
                        drawBar(choose, {YellowGreenBody, OliveEdge, YellowGreenGloss},
                                Relief::Raised, chooseLabel)});
    return pictures;
}

} // namespace quoralis::artgen
