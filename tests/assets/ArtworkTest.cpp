/*
 * Checks the embedded pictures against the sizes, colours and positions that the window depends
 * on. One table of names and sizes drives the tests of the full set and of the double-resolution
 * twins; the remaining tests read single pixels or scan whole pictures. Several of them take any
 * pixel of the exact background colour as lying outside a shape, so a picture drawn on a slightly
 * different ground fails in more than one place. The geometry tests work in the pixels of the
 * scale 1 pictures.
 */
#include "assets/Artwork.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quoralis {
namespace {

const QRgb Background = qRgb(223, 232, 225);
const QRgb White = qRgb(255, 255, 255);

struct PictureSize {
    const char* name;
    int width;
    int height;
};

// Adding, removing or resizing a picture needs a matching change here, since the names must equal
// the full set that Artwork reports. The order is free because the names are sorted before the
// comparison.
const PictureSize EveryPicture[] = {
    {"imgBorder", 580, 330},
    {"imgRamp", 580, 330},
    {"imgBorderB", 580, 330},
    {"imgBorderB2", 580, 330},
    {"imgBorderW", 580, 330},
    {"btnHelp", 82, 33},
    {"btnHelpOn", 82, 33},
    {"btnHelpClick", 82, 33},
    {"btnBack", 82, 33},
    {"btnBackOn", 82, 33},
    {"btnBackClick", 82, 33},
    {"btnBackGray", 82, 33},
    {"btnNext", 81, 33},
    {"btnNextOn", 81, 33},
    {"btnNextClick", 81, 33},
    {"btnNextGray", 81, 33},
    {"btnCancel", 82, 33},
    {"btnCancelOn", 82, 33},
    {"btnCancelClick", 82, 33},
    {"btnPrint", 82, 33},
    {"btnPrintOn", 82, 33},
    {"btnPrintClick", 82, 33},
    {"btnChoose", 163, 33},
    {"btnChooseOn", 163, 33},
    {"btnChooseClick", 163, 33},
    {"btnBottom", 171, 123},
    {"btnBottomOn", 171, 123},
    {"btnBottomClick", 171, 123},
    {"btnBottomOff", 171, 123},
    {"text1", 222, 16},
    {"text2", 158, 17},
    {"text3", 225, 34},
    {"imgCaption", 82, 10},
    {"imgFont", 64, 10},
    {"imgColor", 105, 10},
    {"imgSize", 13, 135},
    {"bleedRb", 209, 24},
    {"BorderRb", 209, 24},
    {"imgTop", 87, 52},
    {"Shape1", 288, 291},
    {"dot1", 10, 9},
    {"dot2", 10, 9},
    {"imgLoading", 200, 100},
    {"ImageVThumb", 17, 17},
    {"ImageVRuler", 8, 134},
    {"icon", 48, 48},
    {"icon256", 256, 256},
};

// The prefix covers both icon and icon256, the two pictures expected to have an alpha channel.
bool isIcon(const QString& name)
{
    return name.startsWith(QLatin1String("icon"));
}

// These five have no twin at scale 2, and asking for one must give a null image.
bool isStampTemplate(const QString& name)
{
    return QStringList{"imgBorder", "imgRamp", "imgBorderB", "imgBorderB2", "imgBorderW"}.contains(
        name);
}

// The mean difference per channel between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures are brought to one format first, so a 24-bit picture reads as fully opaque and
    // its alpha can be compared. The loops run over the first picture's size, so the second must
    // be no smaller.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    // The sum covers four channels. If every pixel differed by 24 in red alone, the result would
    // be 24 / 4 = 6, which the limit of 6.0 below already rejects.
    return sum / (4.0 * first.width() * first.height());
}

TEST(Artwork, CarriesEveryPictureAtItsSizeAndNoOther)
{
    QStringList expected;
    for (const PictureSize& picture : EveryPicture) {
        const QString name = QString::fromLatin1(picture.name);
        expected.append(name);
        const QImage image = Artwork::image(name);
        // Stops the test at a missing picture, as the checks after it would say nothing useful
        // about a null image.
        ASSERT_FALSE(image.isNull()) << picture.name;
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.name;
        // Only the icon has an alpha channel; everything else is a plain 24-bit picture.
        EXPECT_EQ(image.hasAlphaChannel(), isIcon(name)) << picture.name;
    }
    expected.sort();
    // Only the expected list is sorted here, so names() has to return its names in sorted order by
    // itself.
    EXPECT_EQ(Artwork::names(), expected);
}

// Every picture shown on screen has a twin drawn at twice the resolution. Reduced to the
// picture's size it shows the same thing, so nothing in it is misplaced or drawn at a wrong size.
TEST(Artwork, PicturesShownOnScreenHaveATwinOfTwiceTheResolution)
{
    for (const PictureSize& picture : EveryPicture) {
        const QString name = QString::fromLatin1(picture.name);
        const QImage doubled = Artwork::image(name, 2);
        if (isStampTemplate(name)) {
            EXPECT_TRUE(doubled.isNull()) << picture.name;
            continue;
        }
        ASSERT_FALSE(doubled.isNull()) << picture.name;
        const QSize size(picture.width, picture.height);
        EXPECT_EQ(doubled.size(), 2 * size) << picture.name;
        // The twin must also carry a device pixel ratio of 2. btnHelp has 164 by 66 pixels there,
        // yet still takes up 82 by 33 units in a layout.
        EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(size)) << picture.name;
        EXPECT_EQ(doubled.hasAlphaChannel(), isIcon(name)) << picture.name;
        const QImage reduced =
            doubled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaling down blurs edges a little differently from the small drawing, so the two need
        // only be close on average and not equal.
        EXPECT_LT(meanDifference(reduced, Artwork::image(name)), 6.0) << picture.name;
    }
}

TEST(Artwork, UnknownNamesGiveNullImages)
{
    // A name has to match exactly: letter case counts, and a suffix, a path or a resolution mark
    // makes it unknown.
    for (const char* name :
         {"", "noSuchPicture", "imgRamp.png", "../imgRamp", "IMGRAMP", "btnNext@2x"})
        EXPECT_TRUE(Artwork::image(QString::fromLatin1(name)).isNull()) << name;
    // These are the neighbours of the two scales in use, 1 and 2.
    for (int scale : {0, 3})
        EXPECT_TRUE(Artwork::image(QStringLiteral("btnNext"), scale).isNull()) << scale;
}

struct Probe {
    const char* name;
    QPoint pixel;
    QRgb colour;
};

// Colours that the window relies on: the grounds that meet the window's background, the
// panel that meets the preview's surround, and the option's white disc.
const Probe StatedColours[] = {
    {"Shape1", {0, 0}, Background},
    {"Shape1", {287, 290}, Background},
    {"Shape1", {144, 0}, qRgb(172, 202, 200)},
    {"Shape1", {1, 145}, qRgb(172, 202, 200)},
    {"Shape1", {144, 145}, qRgb(50, 59, 58)},
    {"imgLoading", {0, 0}, qRgb(50, 59, 58)},
    {"imgLoading", {199, 99}, qRgb(50, 59, 58)},
    {"imgTop", {0, 0}, Background},
    {"text1", {221, 0}, Background},
    {"imgSize", {0, 134}, Background},
    {"bleedRb", {0, 0}, Background},
    {"bleedRb", {197, 12}, White},
    {"BorderRb", {197, 12}, White},
    {"btnHelp", {0, 0}, Background},
    {"btnBack", {0, 32}, Background},
    {"btnNext", {80, 0}, Background},
    {"btnCancelOn", {81, 32}, Background},
    {"btnPrint", {0, 0}, Background},
    {"btnPrintClick", {81, 32}, Background},
    {"btnChoose", {162, 0}, Background},
    {"btnBottom", {0, 0}, Background},
    {"btnBottomOff", {170, 122}, Background},
    {"ImageVThumb", {0, 16}, Background},
    {"ImageVRuler", {0, 133}, Background},
};

TEST(Artwork, StatedColoursWhereTheWindowRelies)
{
    for (const Probe& probe : StatedColours) {
        const QImage image = Artwork::image(QString::fromLatin1(probe.name));
        // The pictures probed here have no alpha channel, so pixel() gives an alpha of 255, the
        // same as qRgb() does.
        EXPECT_EQ(QColor(image.pixel(probe.pixel)), QColor(probe.colour))
            << probe.name << " at " << probe.pixel.x() << "," << probe.pixel.y();
    }
}

// Back and Next sit side by side as one bar: Back is square at its right end and Next at its
// left, while their outer ends are rounded.
TEST(Artwork, BackAndNextJoinIntoOneBar)
{
    // The empty state stands for the plain pictures, btnBack and btnNext.
    for (const char* state : {"", "On", "Click", "Gray"}) {
        const QImage back = Artwork::image(QStringLiteral("btnBack") + QLatin1String(state));
        const QImage next = Artwork::image(QStringLiteral("btnNext") + QLatin1String(state));
        for (int y = 0; y < back.height(); ++y) {
            // Every row of the meeting edges is checked, because one background pixel there would
            // show as a notch in the bar.
            EXPECT_NE(back.pixel(back.width() - 1, y), Background) << state << " row " << y;
            EXPECT_NE(next.pixel(0, y), Background) << state << " row " << y;
        }
        // On the outer ends only the top and bottom rows are sure to show the ground, as the
        // rounding cuts off the corners.
        for (int y : {0, back.height() - 1}) {
            EXPECT_EQ(back.pixel(0, y), Background) << state;
            EXPECT_EQ(next.pixel(next.width() - 1, y), Background) << state;
        }
    }
}

// The selection dot is placed at (224, 168) and (224, 208), over the options at (32, 160) and
// (32, 200): its dark disc must sit in the middle of the option's white disc, and its white
// ground must land on white.
TEST(Artwork, DotsSitInTheMiddleOfTheOptionDiscs)
{
    // The dot's place inside the option's picture, (192, 8). Both options give the same offset,
    // because dot and option each move down by 40 from the first row to the second.
    const QPoint dotPlace(224 - 32, 168 - 160);
    for (const char* option : {"bleedRb", "BorderRb"}) {
        const QImage picture = Artwork::image(QString::fromLatin1(option));
        // Grows from an empty rectangle to the bounds of every pixel that is not background. The
        // scan starts at x = 180, so whatever lies further left in the option's picture does not
        // widen it.
        QRect disc;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 180; x < picture.width(); ++x)
                if (picture.pixel(x, y) != Background)
                    disc |= QRect(x, y, 1, 1);
        // QRect counts both corners as inside, so the disc is 20 wide and 22 high.
        EXPECT_EQ(disc, QRect(QPoint(187, 1), QPoint(206, 22))) << option;

        for (const char* dotName : {"dot1", "dot2"}) {
            const QImage dot = Artwork::image(QString::fromLatin1(dotName));
            double weight = 0, sumX = 0, sumY = 0;
            for (int y = 0; y < dot.height(); ++y)
                for (int x = 0; x < dot.width(); ++x) {
                    // The dot's centre is the mean position weighted by darkness: a white pixel
                    // weighs 0 and a black one 255, and the soft edge counts in proportion.
                    const double darkness = 255 - qGray(dot.pixel(x, y));
                    weight += darkness;
                    // Half a pixel is added to measure from pixel centres, which matches the
                    // disc's centre taken from its outer edges.
                    sumX += darkness * (x + 0.5);
                    sumY += darkness * (y + 0.5);
                    // White parts of the dot's picture cover the option, so they would show as a
                    // patch if the option were not white there too.
                    if (dot.pixel(x, y) == White) {
                        EXPECT_EQ(picture.pixel(dotPlace + QPoint(x, y)), White)
                            << option << " under " << dotName << " at " << x << "," << y;
                    }
                }
            // An entirely white dot would have no weight, and the divisions below would be by
            // zero.
            ASSERT_GT(weight, 0) << dotName;
            const QPointF dotCentre(dotPlace.x() + sumX / weight, dotPlace.y() + sumY / weight);
            // Gives (187 + 20 / 2, 1 + 22 / 2) = (197, 12). A dot filling its 10 by 9 picture
            // evenly would be centred at (197, 12.5), just within the half pixel allowed.
            const QPointF discCentre(disc.left() + disc.width() / 2.0,
                                     disc.top() + disc.height() / 2.0);
            EXPECT_NEAR(dotCentre.x(), discCentre.x(), 0.5) << option << " " << dotName;
            EXPECT_NEAR(dotCentre.y(), discCentre.y(), 0.5) << option << " " << dotName;
        }
    }
}

// The slider draws its pictures with the bottom-left pixel's colour as transparent, so that
// colour may only form the ground around the shape, never a hole inside it.
TEST(Artwork, SliderPicturesKeepTheirTransparentColourOutsideTheShape)
{
    for (const char* name : {"ImageVThumb", "ImageVRuler"}) {
        const QImage image = Artwork::image(QString::fromLatin1(name));
        // Read from the picture in the same way as the slider does, then held against the
        // background colour.
        const QRgb transparent = image.pixel(0, image.height() - 1);
        EXPECT_EQ(transparent, Background) << name;

        // Spread from the border over the transparent colour; it must reach every such pixel.
        const int width = image.width();
        // One flag per pixel, row by row, so (x, y) is at y * width + x.
        std::vector<char> reached(width * image.height(), 0);
        // Starts with every transparent pixel on the border, since the ground may touch the edge
        // in several separate places.
        std::vector<QPoint> pending;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < width; ++x)
                if ((x == 0 || y == 0 || x == width - 1 || y == image.height() - 1) &&
                    image.pixel(x, y) == transparent)
                    pending.push_back({x, y});
        while (!pending.empty()) {
            const QPoint p = pending.back();
            pending.pop_back();
            // The bounds test must come first: neighbours are pushed unchecked, so p may lie
            // outside the picture. The reached flag ends the spread, as each pixel adds its
            // neighbours only once.
            if (!image.rect().contains(p) || reached[p.y() * width + p.x()] ||
                image.pixel(p) != transparent)
                continue;
            reached[p.y() * width + p.x()] = 1;
            // Only the four straight neighbours are followed, so a transparent pixel that touches
            // the ground just at a corner counts as a hole.
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                pending.push_back(p + step);
        }
        int shape = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < width; ++x) {
                if (image.pixel(x, y) != transparent)
                    ++shape;
                else if (!reached[y * width + x])
                    ADD_FAILURE() << name << " has a hole at " << x << "," << y;
            }
        // Guards against a nearly empty picture, which would pass the hole test easily. The 17 by
        // 17 thumb needs more than 289 / 2 = 144 pixels of shape.
        EXPECT_GT(shape, image.width() * image.height() / 2) << name;
    }
}

TEST(Artwork, IconIsAStampOnATransparentGround)
{
    for (const char* name : {"icon", "icon256"}) {
        const QImage icon = Artwork::image(QString::fromLatin1(name));
        const int last = icon.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << name;
        // A point halfway across and a quarter of the way down, (128, 64) in icon256, must lie on
        // the stamp itself.
        const QRgb middle = icon.pixel(icon.width() / 2, icon.height() / 4);
        EXPECT_EQ(qAlpha(middle), 255) << name;
        // Asks for a clear lead of blue over red instead of one exact colour, so the shade may
        // change a little.
        EXPECT_GT(qBlue(middle), qRed(middle) + 60) << name << ": the stamp is blue";
    }
}

} // namespace
} // namespace quoralis
