/*
 * Paints the five stamp templates pixel by pixel from one shared StampOutline. The outline decides
 * where the outside, the ring and the edge lie, and the two painters here only turn that into
 * colours, so all five pictures agree in every perforation.
 */
#include "tools/artgen/StampTemplateArt.h"

#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/StampOutline.h"

namespace quoralis::artgen {

namespace {

// The white-border preview's surround, a shade off the panel colour.
const QColor WhiteBorderSurround{49, 57, 57};
// The ring of the bleed surrounds: it sets the lowest bits that the mask left clear.
const QColor BleedRing{8, 8, 8};

QImage whiteFaceTemplate(const StampOutline& outline, const QColor& outside)
{
    // RGB32 holds one 32-bit value per pixel, which is what allows the cast to QRgb. The new image
    // is uninitialised, so the loops must write every pixel.
    QImage image(StampOutline::Width, StampOutline::Height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = outline.edgeGrey(x, y);
            // The outside test must win, because edgeGrey gives 255 there too and would paint it
            // white.
            row[x] = outline.isOutside(x, y) ? outside.rgb() : qRgb(grey, grey, grey);
        }
    }
    return image;
}

QImage blackFaceTemplate(const StampOutline& outline, const QColor& outside)
{
    QImage image(StampOutline::Width, StampOutline::Height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // This face has no antialiased edge: each pixel takes one of three flat colours.
            if (outline.isOutside(x, y))
                row[x] = outside.rgb();
            else
                row[x] = outline.isRing(x, y) ? BleedRing.rgb() : Black.rgb();
        }
    }
    return image;
}

} // namespace

PictureList StampTemplateArt::draw()
{
    const StampOutline outline;
    return {
        {QStringLiteral("imgBorder"), whiteFaceTemplate(outline, WhiteBorderSurround)},
        {QStringLiteral("imgRamp"), whiteFaceTemplate(outline, White)},
        {QStringLiteral("imgBorderB"), whiteFaceTemplate(outline, Black)},
        {QStringLiteral("imgBorderB2"), blackFaceTemplate(outline, PanelColour)},
        {QStringLiteral("imgBorderW"), blackFaceTemplate(outline, White)},
    };
}

} // namespace quoralis::artgen
