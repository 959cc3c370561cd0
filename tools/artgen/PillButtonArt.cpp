/*
 * Draws the capsule-shaped buttons, each in several states, as pictures 33 pixels high.
 * PillButtonArt::draw pairs a bar shape with words, glyph and colours; the words are fitted once
 * per button and the result is used for each of its states. For every picture drawBar then paints
 * in a fixed order: body, fade, label, join. Teal buttons show their state mainly by the colour of
 * the label, while the choose button changes the colour of its body. Back and Next each have one
 * square end, so that side by side they read as a single bar.
 */
#include "tools/artgen/PillButtonArt.h"

#include "assets/ArtworkTexts.h"
#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"
#include "tools/artgen/TextFit.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace quoralis::artgen {

namespace {

constexpr int ButtonHeight = 33;
constexpr int SmallButtonWidth = 82;
constexpr int NextButtonWidth = 81;
constexpr int ChooseButtonWidth = 163;

constexpr int LabelPixelSize = 12;
constexpr int ChooseLabelPixelSize = 14;
constexpr int LabelSmallestSize = 8;
// The gap is given for a label of 12 pixels and scales with the label, as the glyph's width does.
constexpr qreal GlyphGap = 5.0;
// How far a label keeps from the bar's ends, rounded and square, and from its top and bottom.
constexpr qreal RoundEndClearance = 10.0;
constexpr qreal SquareEndClearance = 4.0;
// Taken from top and bottom, this leaves 33 - 10 = 23 rows for the words, whether they stand on
// one line or two.
constexpr qreal LabelClearance = 5.0;

const QColor TealEdge{33, 47, 38};
const QColor OliveBody{42, 45, 28};
const QColor OliveEdge{30, 32, 18};
const QColor PaleOliveGloss{214, 222, 160};
const QColor BrightOliveBody{55, 65, 7};
const QColor YellowGreenBody{146, 186, 22};
const QColor YellowGreenGloss{236, 255, 150};

// In these pairs the colour goes to the label's words and glyph; the teal body keeps its own
// colours.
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
// Raised serves the normal and the hover picture alike. Faded is painted as a raised bar and then
// covered with a thin layer of background.
enum class Relief { Raised, Pressed, Faded };

struct BarLook {
    QColor body;
    QColor edge;
    QColor gloss;
};

// A round end stands free, while a square end runs past the picture's side and gets a join line
// there.
struct BarShape {
    int width;
    bool roundLeft;
    bool roundRight;
};

struct BarLabel {
    FittedText text;
    Glyph glyph;
    QColor colour;
};

const BarLook TealLook{DarkTeal, TealEdge, White};

// The width a glyph takes up at a label size of 12. The arrow and the printer are drawn from -6 to
// 6 around their centre to match, so a wider shape needs a larger value here.
constexpr qreal GlyphWidth = 12.0;

// The shapes are laid out around the origin for a label of 12 pixels; translate and scale bring
// them to their place and size. The painter's state is saved because the caller goes on drawing in
// picture coordinates.
void drawGlyph(QPainter& painter, Glyph glyph, QPointF centre, qreal scale, const QColor& colour)
{
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    switch (glyph) {
    case Glyph::Information: {
        // The ring is stroked without a filling so that the bar shows through it. Pen and brush
        // are then swapped back for the solid dot and stem.
        painter.setBrush(Qt::NoBrush);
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
        // Mirroring the x values gives both arrows from one outline: the tip lies at 6 for the
        // right arrow and at -6 for the left.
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
        // The body starts at -2.4, above the lower edge of the waiting sheet at -2.0, and so
        // covers that edge. The printed sheet begins at 2.8, exactly where the body ends.
        painter.drawRoundedRect(QRectF(-6.0, -2.4, 12.0, 5.2), 1.2, 1.2);
        painter.drawRect(QRectF(-3.4, 2.8, 6.8, 2.8));
        break;
    }
    case Glyph::None:
        break;
    }
    painter.restore();
}

// The room to set aside for a glyph and its gap: 17 pixels at size 12, and nothing without a
// glyph. fitLabel asks with the starting size, before the words may shrink, so a smaller label
// leaves some room over.
qreal glyphSpan(Glyph glyph, int pixelSize)
{
    return glyph == Glyph::None ? 0.0 : (GlyphWidth + GlyphGap) * pixelSize / LabelPixelSize;
}

// For a label on two lines the wider line counts, as the glyph has to clear both.
qreal labelWidth(const FittedText& text)
{
    qreal widest = 0;
    for (const QString& line : text.lines)
        widest = std::max(widest, textWidth(text.font, line));
    return widest;
}

// The text and its glyph, centred together; Next keeps its arrow after the text.
void drawLabel(QPainter& painter, const QRectF& face, const BarLabel& label, qreal drop,
               const QColor& shadow)
{
    // The scale comes from the fitted font, not the size first asked for, so the glyph shrinks
    // together with the words.
    const int pixelSize = label.text.font.pixelSize();
    const qreal scale = qreal(pixelSize) / LabelPixelSize;
    const qreal glyphWidth = label.glyph == Glyph::None ? 0.0 : GlyphWidth * scale;
    const qreal gap = label.glyph == Glyph::None ? 0.0 : GlyphGap * scale;
    const qreal textWidthNow = labelWidth(label.text);
    // Glyph, gap and text are centred as one group. At size 12, words 30 wide make a group of 12 +
    // 5 + 30 = 47; around a centre of 41 it starts at 17.5, with the glyph's centre at 23.5 and
    // the text at 34.5.
    const qreal groupLeft = face.center().x() - (glyphWidth + gap + textWidthNow) / 2.0;
    const bool glyphAfter = label.glyph == Glyph::ArrowRight;
    const qreal textLeft = glyphAfter ? groupLeft : groupLeft + glyphWidth + gap;
    const qreal glyphCentreX = glyphAfter ? groupLeft + textWidthNow + gap + glyphWidth / 2.0
                                          : groupLeft + glyphWidth / 2.0;
    const QRectF textBox(textLeft, face.top() + drop, textWidthNow, face.height());
    const qreal middleY = face.center().y() + drop;
    // A single line fills its box exactly, so left alignment is enough. Two lines differ in width
    // and are centred on each other.
    const Qt::Alignment lines = label.text.lines.size() == 1 ? Qt::AlignLeft : Qt::AlignHCenter;

    // The shadow goes down first, one pixel lower, so that the label itself covers all but its
    // lower rim.
    TextFit::drawCapitals(painter, textBox.translated(0, 1), label.text, shadow, lines);
    drawGlyph(painter, label.glyph, QPointF(glyphCentreX, middleY + 1), scale, shadow);
    TextFit::drawCapitals(painter, textBox, label.text, label.colour, lines);
    drawGlyph(painter, label.glyph, QPointF(glyphCentreX, middleY), scale, label.colour);
}

// The label's words fitted to the bar beside its glyph.
FittedText fitLabel(const QString& words, Glyph glyph, const BarShape& shape, int pixelSize,
                    const QString& family, const QString& where)
{
    // Each end costs 10 pixels when round and 4 when square. Help keeps 82 - 20 - 17 = 45 pixels
    // for its words, and Back, with one square end, 82 - 14 - 17 = 51.
    const qreal room = shape.width - (shape.roundLeft ? RoundEndClearance : SquareEndClearance) -
                       (shape.roundRight ? RoundEndClearance : SquareEndClearance) -
                       glyphSpan(glyph, pixelSize);
    return TextFit::fit(words,
                        {.width = room,
                         .height = ButtonHeight - 2 * LabelClearance,
                         .twoLineHeight = ButtonHeight - 2 * LabelClearance,
                         .pixelSize = pixelSize,
                         .smallestSize = LabelSmallestSize,
                         .bold = true,
                         .family = family},
                        where);
}

// The same words a pixel smaller, as a pressed button draws them.
FittedText smaller(FittedText text)
{
    // The text is a copy, so the caller's label keeps its size for the other states. The lines are
    // not fitted again, which keeps any line break where it was.
    text.font = artFont(text.font.family(), text.font.pixelSize() - 1, text.font.bold());
    return text;
}

// The bar's body with its edge, lit from above when raised and shaded when pressed in.
void drawBody(QPainter& painter, const QPainterPath& body, const QRectF& outer,
              const BarShape& shape, const BarLook& look, bool pressed)
{
    QLinearGradient fill(0, 0, 0, ButtonHeight);
    fill.setColorAt(0.0, pressed ? blend(look.body, Black, 0.35) : look.body);
    fill.setColorAt(1.0, pressed ? look.body : blend(look.body, Black, 0.2));
    painter.setPen(QPen(look.edge, 1.0));
    painter.setBrush(fill);
    painter.drawPath(body);

    painter.save();
    // The shade, reflection and gloss are painted as shapes that reach beyond the capsule. The
    // clip keeps them off the background around the rounded ends.
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    if (pressed) {
        // Shade falls from the top and a dim reflection lies along the bottom.
        QLinearGradient shade(0, 1, 0, 10);
        shade.setColorAt(0.0, QColor(0, 0, 0, 120));
        shade.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setBrush(shade);
        painter.drawRect(outer);
        // Past its end points a gradient holds its end colour. The shade is therefore clear below
        // row 10 and the reflection clear above row 23, so both can fill the whole bar without
        // tinting its middle.
        QLinearGradient reflection(0, ButtonHeight - 10, 0, ButtonHeight - 2);
        reflection.setColorAt(0.0, withAlpha(look.gloss, 0));
        reflection.setColorAt(1.0, withAlpha(look.gloss, 40));
        painter.setBrush(reflection);
        painter.drawRect(outer);
    } else {
        // The glossy band: a lighter capsule over the upper half.
        const QRectF band = outer.adjusted(shape.roundLeft ? 3 : -2, 2, shape.roundRight ? -3 : 2,
                                           -(ButtonHeight / 2.0 + 1.5));
        // The band runs from y = 2.5 to 32.5 - 18 = 14.5 and is 12 high, so its ends have a radius
        // of 6. At a square end it reaches 4 pixels past the picture, where most of its rounding
        // is hidden.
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
    // Back draws a dark last column and Next a light first one, both from row 1 to row 31. Bars
    // with two round ends get neither line.
    painter.setPen(Qt::NoPen);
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
    // The half pixels put the one-pixel edge line on pixel centres, where it stays sharp. For Back
    // the outline runs from 0.5 to 84 in a picture 82 wide, so its square end and edge line fall
    // outside.
    const QRectF outer(left, 0.5, right - left, ButtonHeight - 1.0);
    const QPainterPath body = capsulePath(outer, shape.roundLeft, shape.roundRight);
    const bool pressed = relief == Relief::Pressed;
    const bool faded = relief == Relief::Faded;
    drawBody(painter, body, outer, shape, look, pressed);

    // Faded before the label, so the inactive text keeps its own grey.
    if (faded) {
        painter.setPen(Qt::NoPen);
        // An alpha of 255 x 0.35, rounded to 89, lets the bar show through at about two thirds of
        // its strength.
        painter.setBrush(withAlpha(BackgroundColour, qRound(255 * InactiveFade)));
        painter.drawPath(body);
    }
    // A faint shadow lifts the label off the body; the faded bar's label stays flat.
    const QColor shadow(0, 0, 0, faded ? 0 : 90);
    // The label is centred on the visible part of the bar. Back's outline has its middle at 42.25,
    // but cut off at the picture's side it is 41.25. A pressed label drops by one pixel.
    drawLabel(painter, outer.intersected(QRectF(QPointF(0, 0), image.deviceIndependentSize())),
              label, pressed ? 1.0 : 0.0, shadow);
    // The join comes after the fade and is not dimmed by it, which is why it takes the state and
    // picks weaker lines itself.
    drawJoin(painter, shape, faded);
    return image;
}

void addTealButton(PictureList& pictures, const QString& name, const BarShape& shape,
                   ArtworkTexts::Word word, Glyph glyph, const QColor& hover, const QColor& pressed,
                   bool smallerWhenPressed)
{
    // One fitting serves all the states, so the words keep their place when the pointer moves over
    // the button. The button's name also tells the fitting which picture the words are for.
    const FittedText text =
        fitLabel(ArtworkTexts::capitals(word), glyph, shape, LabelPixelSize, SansFamily, name);
    pictures.push_back({name, drawBar(shape, TealLook, Relief::Raised, {text, glyph, White})});
    pictures.push_back({name + QStringLiteral("On"),
                        drawBar(shape, TealLook, Relief::Raised, {text, glyph, hover})});
    pictures.push_back({name + QStringLiteral("Click"),
                        drawBar(shape, TealLook, Relief::Pressed,
                                {smallerWhenPressed ? smaller(text) : text, glyph, pressed})});
    // Only Back and Next get an inactive picture; a further button that needs one has to be named
    // here.
    if (name == QStringLiteral("btnBack") || name == QStringLiteral("btnNext"))
        pictures.push_back({name + QStringLiteral("Gray"),
                            drawBar(shape, TealLook, Relief::Faded, {text, glyph, InactiveText})});
}

} // namespace

PictureList PillButtonArt::draw()
{
    const BarShape help{SmallButtonWidth, true, true};
    const BarShape back{SmallButtonWidth, true, false};
    const BarShape next{NextButtonWidth, false, true};
    const BarShape cancel{SmallButtonWidth, true, true};
    const BarShape choose{ChooseButtonWidth, true, true};

    using Word = ArtworkTexts::Word;
    PictureList pictures;
    addTealButton(pictures, QStringLiteral("btnHelp"), help, Word::Help, Glyph::Information,
                  HelpHover, HelpPressed, false);
    addTealButton(pictures, QStringLiteral("btnBack"), back, Word::Back, Glyph::ArrowLeft,
                  BackHover, BackPressed, true);
    addTealButton(pictures, QStringLiteral("btnNext"), next, Word::Next, Glyph::ArrowRight,
                  NextHover, NextPressed, true);
    addTealButton(pictures, QStringLiteral("btnCancel"), cancel, Word::Cancel, Glyph::None,
                  CancelHover, CancelPressed, true);
    // Print borrows the shape of Help, so a change to that shape alters both buttons.
    addTealButton(pictures, QStringLiteral("btnPrint"), help, Word::Print, Glyph::Printer,
                  PrintHover, PrintPressed, true);

    // The longest label takes the condensed face to keep clear of the rounded ends.
    const FittedText chooseText =
        fitLabel(ArtworkTexts::capitals(Word::ChoosePicture), Glyph::None, choose,
                 ChooseLabelPixelSize, NarrowFamily, QStringLiteral("btnChoose"));
    const BarLabel chooseLabel{chooseText, Glyph::None, White};
    pictures.push_back(
        {QStringLiteral("btnChoose"),
         drawBar(choose, {OliveBody, OliveEdge, PaleOliveGloss}, Relief::Raised, chooseLabel)});
    pictures.push_back({QStringLiteral("btnChooseOn"),
                        drawBar(choose, {BrightOliveBody, OliveEdge, PaleOliveGloss},
                                Relief::Raised, chooseLabel)});
    // Unlike the teal buttons, this one stays raised when clicked and keeps its label's size and
    // place; the bright yellow-green body alone marks the click.
    pictures.push_back({QStringLiteral("btnChooseClick"),
                        drawBar(choose, {YellowGreenBody, OliveEdge, YellowGreenGloss},
                                Relief::Raised, chooseLabel)});
    return pictures;
}

} // namespace quoralis::artgen
