/*
 * Draws the window's wording as opaque pictures on the background colour, so that each can replace
 * an area of the window without blending. The draw method fits related texts together first: the
 * instructions, the small labels and the options each go to TextFit::fit as one group. It then
 * reads the results by position, in the order of the requests, and passes them to the function
 * that paints that kind of picture. Two texts are fitted while they are drawn: the second line of
 * text3, whose size follows the first line's, and the letters of the upright size label.
 */
#include "tools/artgen/LabelArt.h"

#include "assets/ArtworkTexts.h"
#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"
#include "tools/artgen/TextFit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace quoralis::artgen {

namespace {

// These sizes serve both as the size of each picture and as the room its words are fitted to. As
// the three instructions share one font size, narrowing a single picture here can shrink the words
// in the other two as well.
constexpr int Text1Width = 222;
constexpr int Text1Height = 16;
constexpr int Text2Width = 158;
constexpr int Text2Height = 17;
constexpr int Text3Width = 225;
constexpr int Text3Height = 34;
// The first line of the step-2 instruction; the smaller second line takes the rest.
constexpr int Text3FirstLineHeight = 18;
constexpr int InstructionMaxPixelSize = 15;
constexpr int InstructionSmallestSize = 9;

constexpr int CaptionLabelWidth = 82;
constexpr int FontLabelWidth = 64;
constexpr int ColourLabelWidth = 105;
constexpr int SmallLabelHeight = 10;
// Under each control lies room for a label of two lines.
constexpr int SmallLabelTwoLineHeight = 20;
constexpr int SmallLabelMaxPixelSize = 11;
constexpr int SmallLabelSmallestSize = 7;
// A label smaller than this reads better on two lines.
constexpr int SmallLabelTwoLinesBelow = 9;

constexpr int SizeLabelWidth = 13;
constexpr int SizeLabelHeight = 135;
constexpr int SizeLetterPixelSize = 11;
constexpr int SizeLetterSmallestSize = 6;
const QColor SizeLabelGrey{128, 132, 128};
// The plus and minus are drawn as crisp bars: arm length and stroke width.
constexpr int SignSpan = 7;
constexpr int SignStroke = 2;

// The button's disc covers columns 187 to 206 and rows 1 to 22 of this picture, which leaves two
// columns free at its right and one row above and below. A change to the width or height has to
// move the disc rectangle too.
constexpr int OptionWidth = 209;
constexpr int OptionHeight = 24;
const QColor OptionText{74, 77, 75};
// The option's round button: the white disc fills exactly these columns and rows.
const QRect OptionDisc(187, 1, 20, 22);
constexpr int OptionPixelSize = 15;
constexpr int OptionSmallestSize = 8;
// The words keep this far clear of the option's round button.
constexpr int OptionTextGap = 8;

// The text starts at the left edge, and its baseline is worked out from the strip given by top and
// height. Nothing here wraps or shrinks the words, so the font must already be fitted to the
// picture's width.
void drawInstructionLine(QPainter& painter, const QString& text, const QFont& font, qreal top,
                         qreal height)
{
    painter.setFont(font);
    painter.setPen(InstructionGrey);
    painter.drawText(QPointF(0, lineBaseline(font, top, height)), text);
}

QImage instruction(int width, int height, const QString& text, const QFont& font)
{
    QImage image = opaqueCanvas(width, height, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    drawInstructionLine(painter, text, font, 0, height);
    return image;
}

// Only the first line's font comes from the caller, because the other instructions share it. The
// second line can be fitted only once that font is known.
QImage twoLineInstruction(const QFont& firstFont)
{
    QImage image = opaqueCanvas(Text3Width, Text3Height, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    drawInstructionLine(painter, ArtworkTexts::text(ArtworkTexts::EnterCaption), firstFont, 0,
                        Text3FirstLineHeight);
    // The second line gets the 34 - 18 = 16 rows below the first and starts one pixel smaller than
    // it. With a first line at its smallest size, 9, the second starts at 8, still above its own
    // lower limit of 7, so the range never turns upside down.
    const FittedText second = TextFit::fit(ArtworkTexts::text(ArtworkTexts::WhenDone),
                                           {.width = Text3Width,
                                            .height = qreal(Text3Height - Text3FirstLineHeight),
                                            .pixelSize = firstFont.pixelSize() - 1,
                                            .smallestSize = SmallLabelSmallestSize,
                                            .family = NarrowFamily,
                                            .placement = Placement::Line,
                                            .shrinkBeforeCondensing = true},
                                           QStringLiteral("text3"));
    drawInstructionLine(painter, second.lines.front(), second.font, Text3FirstLineHeight,
                        Text3Height - Text3FirstLineHeight);
    return image;
}

// A label on two lines grows downwards, where its control leaves room.
QImage smallLabel(int width, const FittedText& text)
{
    // The picture's height follows the fitted text, 10 rows for one line and 20 for two, so labels
    // of the same group can differ in height.
    const int height = text.lines.size() == 1 ? SmallLabelHeight : SmallLabelTwoLineHeight;
    QImage image = opaqueCanvas(width, height, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    TextFit::drawCapitals(painter, QRectF(0, 0, width, height), text, InstructionGrey,
                          Qt::AlignLeft);
    return image;
}

// "+" at the top, the letters of the label one under another, "-" at the bottom.
QImage sizeLabel()
{
    QImage image = opaqueCanvas(SizeLabelWidth, SizeLabelHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);

    const QString letters = ArtworkTexts::capitals(ArtworkTexts::TypeSize);
    // One slot for each character and one for each sign share the height evenly. Four letters make
    // 6 slots of 135 / 6 = 22.5 pixels. The two sign slots also keep the division valid when the
    // word is empty.
    const int slotCount = int(letters.size()) + 2;
    const qreal pitch = qreal(SizeLabelHeight) / slotCount;
    const auto slotBox = [&](int slot) { return QRectF(0, slot * pitch, SizeLabelWidth, pitch); };
    const int middle = (SizeLabelWidth - SignStroke) / 2;
    const int signLeft = (SizeLabelWidth - SignSpan) / 2;
    // The row is rounded to a whole pixel so that the bars keep sharp edges under smooth
    // rendering. With slots of 22.5 pixels the first centre lies at 11.25, less half the stroke
    // 10.25, so the plus's flat bar fills rows 10 and 11. Its upright bar starts two rows higher
    // and fills rows 8 to 14.
    const auto signTop = [&](int slot) {
        return qRound(slotBox(slot).center().y() - SignStroke / 2.0);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(Black);
    painter.drawRect(signLeft, signTop(0), SignSpan, SignStroke);
    painter.drawRect(middle, signTop(0) - (SignSpan - SignStroke) / 2, SignStroke, SignSpan);
    painter.drawRect(signLeft, signTop(slotCount - 1), SignSpan, SignStroke);

    // Every letter in one size: the largest at which each stands clear of its neighbours and of
    // the picture's sides.
    std::vector<TextFit::Request> letterFits;
    // Spaces are left out of the fitting but keep their slot, so the words of a longer label stay
    // apart. Each letter has a pixel free at either side and shares one pixel of clearance with
    // the next slot.
    for (const QChar letter : letters)
        if (!letter.isSpace())
            letterFits.push_back({QString(letter),
                                  {.width = SizeLabelWidth - 2.0,
                                   .height = pitch - 1,
                                   .pixelSize = SizeLetterPixelSize,
                                   .smallestSize = SizeLetterSmallestSize,
                                   .bold = true,
                                   .family = NarrowFamily},
                                  QStringLiteral("imgSize"),
                                  false});
    TextFit::list(letters);
    // Without a letter to fit there is no first result to read, so a default font stands in; the
    // loop below then meets nothing but spaces, if anything.
    const QFont font = letterFits.empty() ? QFont() : TextFit::fit(letterFits).front().font;
    // Slot 0 belongs to the plus, hence the shift by one.
    for (int i = 0; i < letters.size(); ++i)
        drawCentredCapitals(painter, slotBox(i + 1), letters.mid(i, 1), font, SizeLabelGrey);
    return image;
}

// The option's words at the left and its round white button at the right.
QImage option(const FittedText& text)
{
    QImage image = opaqueCanvas(OptionWidth, OptionHeight, BackgroundColour);
    QPainter painter(&image);
    useSmoothRendering(painter);
    // The box ends at the disc, but the words were fitted to a room 8 pixels narrower. Aligned to
    // the left, they leave that difference as the gap before the button.
    TextFit::drawCapitals(painter, QRectF(0, 0, OptionDisc.left(), OptionHeight), text, OptionText,
                          Qt::AlignLeft);

    // A white disc, shaded at its upper rim so it reads as a hollow to put the dot in.
    const QRectF disc(OptionDisc);
    // The glow's centre sits 2.5 pixels below the disc's, with a radius of 11 + 1.5 = 12.5. The
    // top of the disc is 13.5 away, past the last stop, and takes the full grey. The bottom is 8.5
    // away, a share of 0.68, and stays white because the shading starts at 0.78.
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
    using Word = ArtworkTexts::Word;
    // The three instructions share one size: the largest at which each fits its picture.
    const auto instructionRoom = [](int width, int height) {
        return TextRoom{.width = qreal(width),
                        .height = qreal(height),
                        .pixelSize = InstructionMaxPixelSize,
                        .smallestSize = InstructionSmallestSize,
                        .family = SansFamily,
                        .placement = Placement::Line,
                        .shrinkBeforeCondensing = true};
    };
    // For text3 only the first line takes part, with its own 18 rows rather than the picture's
    // full height.
    const std::vector<FittedText> instructions = TextFit::fit({
        {ArtworkTexts::text(Word::SelectImage), instructionRoom(Text1Width, Text1Height),
         QStringLiteral("text1")},
        {ArtworkTexts::text(Word::ChooseKind), instructionRoom(Text2Width, Text2Height),
         QStringLiteral("text2")},
        {ArtworkTexts::text(Word::EnterCaption), instructionRoom(Text3Width, Text3FirstLineHeight),
         QStringLiteral("text3")},
    });
    // Any of the three results would do here, since fitting them as a group gives them one size.
    const QFont instructionFont = instructions.front().font;

    const auto labelRoom = [](int width) {
        return TextRoom{.width = qreal(width),
                        .height = SmallLabelHeight,
                        .twoLineHeight = SmallLabelTwoLineHeight,
                        .pixelSize = SmallLabelMaxPixelSize,
                        .smallestSize = SmallLabelSmallestSize,
                        .bold = true,
                        .family = NarrowFamily,
                        .twoLinesBelow = SmallLabelTwoLinesBelow};
    };
    const std::vector<FittedText> labels = TextFit::fit({
        {ArtworkTexts::capitals(Word::TypeCaption), labelRoom(CaptionLabelWidth),
         QStringLiteral("imgCaption")},
        {ArtworkTexts::capitals(Word::ChooseFont), labelRoom(FontLabelWidth),
         QStringLiteral("imgFont")},
        {ArtworkTexts::capitals(Word::ChooseColour), labelRoom(ColourLabelWidth),
         QStringLiteral("imgColor")},
    });

    // Two lines get no more height than one, because the option's picture does not grow as the
    // small labels do. The width is 187 - 8 = 179 pixels.
    const TextRoom optionRoom{.width = qreal(OptionDisc.left() - OptionTextGap),
                              .height = OptionHeight,
                              .twoLineHeight = OptionHeight,
                              .pixelSize = OptionPixelSize,
                              .smallestSize = OptionSmallestSize,
                              .bold = true,
                              .family = NarrowFamily};
    const std::vector<FittedText> options = TextFit::fit({
        {ArtworkTexts::capitals(Word::BleedStamp), optionRoom, QStringLiteral("bleedRb")},
        {ArtworkTexts::capitals(Word::WhiteBorderStamp), optionRoom, QStringLiteral("BorderRb")},
    });

    // The indices below follow the order of the requests above. Reordering one list without the
    // other would put words into the wrong picture.
    return {
        {QStringLiteral("text1"),
         instruction(Text1Width, Text1Height, instructions[0].lines.front(), instructionFont)},
        {QStringLiteral("text2"),
         instruction(Text2Width, Text2Height, instructions[1].lines.front(), instructionFont)},
        {QStringLiteral("text3"), twoLineInstruction(instructionFont)},
        {QStringLiteral("imgCaption"), smallLabel(CaptionLabelWidth, labels[0])},
        {QStringLiteral("imgFont"), smallLabel(FontLabelWidth, labels[1])},
        {QStringLiteral("imgColor"), smallLabel(ColourLabelWidth, labels[2])},
        {QStringLiteral("imgSize"), sizeLabel()},
        {QStringLiteral("bleedRb"), option(options[0])},
        {QStringLiteral("BorderRb"), option(options[1])},
    };
}

} // namespace quoralis::artgen
