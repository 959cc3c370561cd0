#pragma once

#include <QColorSpace>
#include <QColorTransform>

class QByteArray;

namespace quoralis {

class TBitmap;

// Turns pixels of a picture's own colour space (Display P3 from a phone, Adobe RGB from a
// camera) into sRGB, the colours the stamp file is read as. A picture without a profile, with
// a profile Qt cannot use, or with an sRGB one, keeps its pixels exactly; so does one whose ICC
// profile describes other colours than the RGB pixels decoded (a grey, CMYK or Lab profile), which
// the format's own library would not apply to them either.
//
// The fits only pick pixels, never blend them, so converting the two fitted pictures gives the
// same pixels as converting the whole picture first, at a fraction of the cost.
class SrgbConversion {
public:
    SrgbConversion() = default; // keeps every pixel
    explicit SrgbConversion(const QColorSpace& source);
    static SrgbConversion fromIccProfile(const QByteArray& profile);

    bool changesPixels() const { return m_changes; }
    QString sourceDescription() const { return m_description; }

    void apply(TBitmap& bitmap) const;

private:
    bool m_changes = false;
    QString m_description;
    QColorTransform m_transform;
};

} // namespace quoralis
