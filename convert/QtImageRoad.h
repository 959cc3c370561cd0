#pragma once

#include "convert/BoundedFileDevice.h"
#include "convert/PictureRoad.h"
#include "raster/RegularFile.h"
#include "raster/StopRequest.h"

#include <QImageReader>
#include <QString>

#include <memory>

namespace quoralis {

// PNG, WebP and TIFF files, read through Qt's image readers: upright by their EXIF orientation,
// in sRGB by their embedded colour profile, 16-bit and floating-point channels reduced to 8,
// transparent parts over white; of an animation or a multi-page file, the first picture. Qt
// decodes the picture whole and cannot be interrupted; the stop request is checked before and
// after.
//
// Before Qt's reader sees the file, the program walks its container (PNG chunks, RIFF chunks, the
// first TIFF directory) and refuses one that holds far more than its picture can use; Qt's
// reader is then given the file only up to the container's end.
class QtImageRoad : public PictureRoad {
public:
    enum class Format { Png, Webp, Tiff };

    // Opens the file; throws AppError::cannotOpenFile().
    QtImageRoad(const QString& path, Format format, const StopRequest& stop);

    // Throws the picture size limit (checked before any pixel memory is taken),
    // AppError::excessData(), or the message for a file that is damaged or not of the format its
    // name says.
    PictureHeader readHeader() override;
    void feed(StampSampler& sampler) override;
    // The picture, if it has at most previewPixelLimit pixels; a null image for a larger one.
    QImage readPreview(QSize box) override;
    SrgbConversion colourConversion() const override { return m_colours; }

    static constexpr long long previewPixelLimit = 16'000'000;

private:
    QImage readFrame();

    QString m_path;
    Format m_format;
    const StopRequest& m_stop;
    RegularFile m_file;
    std::unique_ptr<BoundedFileDevice> m_device; // the file opened once, up to its container's end
    QImageReader m_reader;
    QSize m_size;
    Orientation m_orientation = Orientation::Normal;
    bool m_fileHasProfile = false;
    SrgbConversion m_colours;
};

} // namespace quoralis
