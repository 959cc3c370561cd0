/*
 * Reads the icon theme's PNGs from the folder and sizes that build macros supply, and checks their
 * pixels. One test collects the alpha values of the small sizes; the other draws the scalable SVG
 * and compares it with the 256-pixel PNG. Both load through themePicture, which yields a null
 * image when a file cannot be read, so each asserts the size before it looks at pixels.
 */
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace quoralis {
namespace {

const QString ThemeFolder = QStringLiteral(QUORALIS_ICON_THEME_DIR);
const QString IconName = QStringLiteral("io.github.quoralis.Quoralis");
constexpr int SmallestFullDesign = 48;

QImage themePicture(int side)
{
    return QImage(QStringLiteral("%1/%2x%2/apps/%3.png").arg(ThemeFolder).arg(side).arg(IconName));
}

QList<int> themeSizes()
{
    QList<int> sides;
    for (const QString& side : QStringLiteral(QUORALIS_ICON_SIZES).split(QLatin1Char(',')))
        sides.append(side.toInt());
    return sides;
}

TEST(IconTheme, SmallIconsHaveCrispEdges)
{
    // Below the full design, every pixel is paper, its shadow or nothing: an edge that falls
    // between pixels would show as a blurred, half-transparent border.
    for (int side : themeSizes()) {
        if (side >= SmallestFullDesign)
            continue;
        const QImage icon = themePicture(side);
        ASSERT_EQ(icon.size(), QSize(side, side)) << side;
        QSet<int> alphas;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                alphas.insert(qAlpha(icon.pixel(x, y)));
        // Set equality works both ways: a fourth alpha value fails, and so does a picture that
        // lacks one of the three.
        EXPECT_EQ(alphas, (QSet<int>{0, 70, 255})) << side;
    }
}

TEST(IconTheme, ScalableIconIsTheLargePicture)
{
    constexpr int Side = 256;
    QSvgRenderer svg(QStringLiteral("%1/scalable/apps/%2.svg").arg(ThemeFolder, IconName));
    ASSERT_TRUE(svg.isValid());
    QImage drawn(Side, Side, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this the parts the SVG leaves unpainted
    // would compare as random values.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();

    const QImage expected = themePicture(Side).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(expected.size(), drawn.size());
    // Antialiasing may differ along edges; the colours, the holes and the name may not.
    long long difference = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    // The mean over 262,144 channel values must stay below 1, so 1,028 channels off by 255 still
    // pass (262,140) while 1,029 fail.
    EXPECT_LT(double(difference) / (Side * Side * 4), 1.0);
}

} // namespace
} // namespace quoralis
