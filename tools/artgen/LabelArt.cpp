/*
 * Draws the window's texts as pictures: instructions, small labels, the upright size label and the
 * two options. Font sizes are settled first, by measuring the words against the picture widths,
 * and related pictures then share the resulting font. The painters take that font as given and do
 * not check the fit again. Capitals are centred by cap height, while mixed-case lines are centred
 * by ascent and descent, since their letters also reach below the baseline.
 */
#include "tools/artgen/LabelArt.h"

#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace quoralis::artgen {

namespace {

const QString SelectText = QStringLiteral("Select the image file you wish to use");
const QString ChooseKindText = QStringLiteral("Choose the kind of stamp");
const QString EnterText = QStringLiteral("Enter and style your caption");
const QString WhenDoneText =
    QStringLiteral("When you\u2019re done, click \u2018Click to Make Quoralis\u2019");

constexpr int Text1Width = 222;
constexpr int Text1Height = 16;
constexpr int Text2Width = 158;
constexpr int Text2Height = 17;
constexpr int Text3Width = 225;
constexpr int Text3Height = 34;
// The first line of the step-2 instruction; the smaller second line takes the rest.
constexpr int Text3FirstLineHeight = 18;
// An upper limit: the size used may be smaller, since the longest text relative to its picture
// decides for all three instructions.
constexpr int InstructionMaxPixelSize = 15;

constexpr int CaptionLabelWidth = 82;
constexpr int FontLabelWidth = 64;
constexpr int ColourLabelWidth = 105;
constexpr int SmallLabelHeight = 10;
constexpr int SmallLabelMaxPixelSize = 11;

constexpr int SizeLabelWidth = 13;
constexpr int SizeLabelHeight = 135;
const QString SizeLabelLetters = QStringLiteral("TYPE SIZE");
constexpr int SizeLetterPixelSize = 11;
const QColor SizeLabelGrey{128, 132, 128};
// The plus and minus are drawn as crisp bars: arm length and stroke width.
constexpr int SignSpan = 7;
constexpr int SignStroke = 2;

constexpr int OptionWidth = 209;
constexpr int OptionHeight = 24;
const QColor OptionText{74, 77, 75};
// The option's round button: the white disc fills exactly these columns and rows.
const QRect OptionDisc(187, 1, 20, 22);
constexpr int OptionPixelSize = 15;

// Centres the whole line from ascent to descent. In a band 18 high from 0, an ascent of 13 and a
// descent of 3 leave 2 spare, so the baseline is at 1 + 13 = 14. Rounding keeps hinted letters
// sharp.
qreal mixedCaseBaseline(const QFont& font, qreal top, qreal height)
{
    const QFontMetricsF metrics(font);
    return std::round(top + (height - metrics.ascent() - metrics.descent()) / 2.0 +
                      metrics.ascent());
}

void drawInstructionLine(QPainter& painter, const QString& text, const QFont& font, qreal top,
                         qreal height)
{
    // Font and pen are left set on the painter, so a caller that draws more must set its own.
    painter.setFont(font);
    painter.setPen(InstructionGrey);
    painter.drawText(QPointF(0, mixedCaseBaseline(font, top, height)), text);
}

QImage instruction(int width, int height, const QString& text, const QFont& font)
{
    QImage image = opaqueCanvas(width, height, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    drawInstructionLine(painter, text, font, 0, height);
    return image;
}

QImage twoLineInstruction(const QFont& firstFont)
{
    QImage image = opaqueCanvas(Text3Width, Text3Height, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    drawInstructionLine(painter, EnterText, firstFont, 0, Text3FirstLineHeight);
    // Starts one pixel below the first line's size, so the second line stays smaller even if it
    // would fit larger. This reads the font's pixel size, so firstFont must have been made with
    // one, as artFont does.
    const int secondSize = largestFittingPixelSize(NarrowFamily, false, {WhenDoneText}, Text3Width,
                                                   firstFont.pixelSize() - 1);
    drawInstructionLine(painter, WhenDoneText, artFont(NarrowFamily, secondSize),
                        Text3FirstLineHeight, Text3Height - Text3FirstLineHeight);
    return image;
}

QImage smallLabel(int width, const QString& text, const QFont& font)
{
    QImage image = opaqueCanvas(width, SmallLabelHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    drawCentredCapitals(painter, QRectF(0, 0, width, SmallLabelHeight), text, font, InstructionGrey,
                        Qt::AlignLeft);
    return image;
}

// "+" at the top, the letters of "TYPE SIZE" one under another, "-" at the bottom.
QImage sizeLabel()
{
    QImage image = opaqueCanvas(SizeLabelWidth, SizeLabelHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);

    // Nine characters, counting the space, plus the two signs make 11 slots of 135 / 11, about
    // 12.3 pixels. The space draws nothing but keeps its slot, which separates the words.
    const int slotCount = SizeLabelLetters.size() + 2;
    const qreal pitch = qreal(SizeLabelHeight) / slotCount;
    const auto slotBox = [&](int slot) { return QRectF(0, slot * pitch, SizeLabelWidth, pitch); };
    // Whole-number division keeps the bars on pixel boundaries: the upright fills columns 5 and 6,
    // the level bar columns 3 to 9.
    const int middle = (SizeLabelWidth - SignStroke) / 2;
    const int signLeft = (SizeLabelWidth - SignSpan) / 2;
    const auto signTop = [&](int slot) {
        // The first slot's centre is near 6.1, so the bar starts at row 5; the last slot's is near
        // 128.9, so the minus starts at row 128.
        return qRound(slotBox(slot).center().y() - SignStroke / 2.0);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawRect(signLeft, signTop(0), SignSpan, SignStroke);
    // Starts (7 - 2) / 2 = 2 rows above the level bar, so the upright spans rows 3 to 9 and
    // crosses it in the middle.
    painter.drawRect(middle, signTop(0) - (SignSpan - SignStroke) / 2, SignStroke, SignSpan);
    painter.drawRect(signLeft, signTop(slotCount - 1), SignSpan, SignStroke);

    const QFont font = artFont(NarrowFamily, SizeLetterPixelSize, true);
    // Slot 0 belongs to the plus, so letter i goes into slot i + 1; the last slot is left for the
    // minus.
    for (int i = 0; i < SizeLabelLetters.size(); ++i)
        drawCentredCapitals(painter, slotBox(i + 1), SizeLabelLetters.mid(i, 1), font,
                            SizeLabelGrey);
    return image;
}

// The option's words at the left and its round white button at the right.
QImage option(const QString& text, const QFont& font)
{
    QImage image = opaqueCanvas(OptionWidth, OptionHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    drawCentredCapitals(painter, QRectF(0, 0, OptionDisc.left(), OptionHeight), text, font,
                        OptionText, Qt::AlignLeft);

    // A white disc, shaded at its upper rim so it reads as a hollow to put the dot in.
    const QRectF disc(OptionDisc);
    // The gradient's centre lies 2.5 below the disc's, at y = 14.5, with radius 12.5, and stays
    // white for 0.78 * 12.5 = 9.75. The bottom rim is only 8.5 away and stays white; the top rim
    // is 13.5 away and takes the full grey.
    QRadialGradient hollow(disc.center() + QPointF(0, 2.5), disc.height() / 2.0 + 1.5);
    hollow.setColorAt(0.0, White);
    hollow.setColorAt(0.78, White);
    hollow.setColorAt(1.0, QColor(178, 186, 181));
    painter.setPen(Qt::NoPen);
    painter.setBrush(hollow);
    painter.drawEllipse(disc);
    return image;
}

} // namespace

PictureList LabelArt::draw()
{
    // The three instructions share one size: the largest at which each fits its picture.
    const int instructionSize =
        std::min({largestFittingPixelSize(SansFamily, false, {SelectText}, Text1Width,
                                          InstructionMaxPixelSize),
                  largestFittingPixelSize(SansFamily, false, {ChooseKindText}, Text2Width,
                                          InstructionMaxPixelSize),
                  largestFittingPixelSize(SansFamily, false, {EnterText}, Text3Width,
                                          InstructionMaxPixelSize)});
    // Built with the same family, weight and size as were measured, so the drawn widths match the
    // measured ones. A longer text in any of the three pictures can shrink them all.
    const QFont instructionFont = artFont(SansFamily, instructionSize);

    const QString caption = QStringLiteral("TYPE YOUR CAPTION");
    const QString font = QStringLiteral("CHOOSE A FONT");
    const QString colour = QStringLiteral("CHOOSE CAPTION COLOUR");
    // Measured in bold because the labels are drawn in bold; regular letters would give misleading
    // widths. The narrowest fit again sets the size for all three.
    const int labelSize =
        std::min({largestFittingPixelSize(NarrowFamily, true, {caption}, CaptionLabelWidth,
                                          SmallLabelMaxPixelSize),
                  largestFittingPixelSize(NarrowFamily, true, {font}, FontLabelWidth,
                                          SmallLabelMaxPixelSize),
                  largestFittingPixelSize(NarrowFamily, true, {colour}, ColourLabelWidth,
                                          SmallLabelMaxPixelSize)});
    const QFont labelFont = artFont(NarrowFamily, labelSize, true);

    const QString bleed = QStringLiteral("STAMP WITH BLEED PICTURE");
    const QString border = QStringLiteral("STAMP WITH WHITE BORDER");
    // Both texts have the same room, so one call finds the size that suits them both. The 8 pixels
    // taken off, 187 - 8 = 179, keep the words clear of the round button.
    const QFont optionFont =
        artFont(NarrowFamily,
                largestFittingPixelSize(NarrowFamily, true, {bleed, border}, OptionDisc.left() - 8,
                                        OptionPixelSize),
                true);

    return {
        {QStringLiteral("text1"),
         instruction(Text1Width, Text1Height, SelectText, instructionFont)},
        {QStringLiteral("text2"),
         instruction(Text2Width, Text2Height, ChooseKindText, instructionFont)},
        {QStringLiteral("text3"), twoLineInstruction(instructionFont)},
        {QStringLiteral("imgCaption"), smallLabel(CaptionLabelWidth, caption, labelFont)},
        {QStringLiteral("imgFont"), smallLabel(FontLabelWidth, font, labelFont)},
        {QStringLiteral("imgColor"), smallLabel(ColourLabelWidth, colour, labelFont)},
        {QStringLiteral("imgSize"), sizeLabel()},
        {QStringLiteral("bleedRb"), option(bleed, optionFont)},
        {QStringLiteral("BorderRb"), option(border, optionFont)},
    };
}

} // namespace quoralis::artgen
