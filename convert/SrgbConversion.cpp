#include "convert/SrgbConversion.h"

#include "raster/TBitmap.h"

#include <QByteArray>

#include <cstring>

namespace quoralis {

namespace {

// An ICC profile's header names the colour space of the data it applies to at byte 16.
bool describesRgb(const QByteArray& iccProfile)
{
    return iccProfile.size() >= 20 && iccProfile.mid(16, 4) == "RGB ";
}

} // namespace

SrgbConversion::SrgbConversion(const QColorSpace& source)
{
    // A colour space Qt made from the file's ICC profile keeps the profile; one made from other
    // tags (PNG's gAMA and cHRM, HEIF's nclx) has none and is RGB.
    if (!source.isValid() || (!source.iccProfile().isEmpty() && !describesRgb(source.iccProfile())))
        return;
    m_description = source.description();
    const bool srgb = source.primaries() == QColorSpace::Primaries::SRgb &&
                      source.transferFunction() == QColorSpace::TransferFunction::SRgb;
    if (srgb)
        return;
    m_changes = true;
    m_transform = source.transformationToColorSpace(QColorSpace(QColorSpace::SRgb));
}

SrgbConversion SrgbConversion::fromIccProfile(const QByteArray& profile)
{
    if (profile.isEmpty())
        return SrgbConversion();
    return SrgbConversion(QColorSpace::fromIccProfile(profile));
}

void SrgbConversion::apply(TBitmap& bitmap) const
{
    if (!m_changes || bitmap.isEmpty())
        return;
    // Qt converts 32-bit pixels in place; the bitmap's rows are blue-green-red.
    QImage pixels = bitmap.image().convertToFormat(QImage::Format_RGB32);
    pixels.applyColorTransform(m_transform);
    const QImage converted = pixels.convertToFormat(TBitmap::pixelFormat);
    const std::size_t rowBytes = std::size_t(bitmap.Width()) * 3;
    for (int y = 0; y < bitmap.Height(); ++y)
        std::memcpy(bitmap.scanLine(y), converted.constScanLine(y), rowBytes);
}

} // namespace quoralis
