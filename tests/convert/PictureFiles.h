#pragma once

#include "convert/FittedPicture.h"
#include "raster/Orientation.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quoralis::test {

// Small picture files made at test time with the public tools a user's files come from:
// ImageMagick, exiftool, and libheif's encoder.
class PictureFiles {
public:
    explicit PictureFiles(QString folder) : m_folder(std::move(folder)) {}

    QString path(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    // Written by Qt's own writers: PNG and TIFF losslessly, JPEG at quality 95.
    QString write(const QString& name, const QImage& image) const;
    // ImageMagick's convert with the arguments, each "@name" standing for path(name).
    bool magick(const QStringList& arguments) const;
    // Sets each file's EXIF Orientation tag, all in one run of exiftool.
    bool tagOrientations(const std::vector<std::pair<QString, Orientation>>& files) const;
    // A HEIC (or AVIF) file of the stored picture with rotation and mirror properties that turn
    // it as `orientation` does, encoded by libheif.
    QString heif(const QString& name, const QImage& stored, Orientation orientation,
                 bool avif = false) const;

private:
    QString m_folder;
};

// A picture of coloured blocks and gentle gradients: lossy codecs keep it well, and a picture
// turned the wrong way differs from it almost everywhere.
QImage blocksPicture(int width, int height);

// How a camera stores an upright picture under an orientation tag.
QImage storedAs(const QImage& upright, Orientation orientation);

// The fits of a picture held upright in memory, as the fitter makes them.
FittedPicture fittedUpright(const QImage& upright);

// Fitted pictures equal but for what a lossy codec at high quality changes: small differences
// everywhere, and large ones only at a few block edges.
::testing::AssertionResult withinCodecError(const FittedPicture& actual,
                                            const FittedPicture& expected);
// Fitted pictures whose channels differ by at most `tolerance` anywhere.
::testing::AssertionResult closeTo(const FittedPicture& actual, const FittedPicture& expected,
                                   int tolerance);

} // namespace quoralis::test
