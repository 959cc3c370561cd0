#pragma once

#include "convert/JpegReader.h"
#include "convert/PictureRoad.h"
#include "raster/RegularFile.h"
#include "raster/StopRequest.h"

#include <QString>

namespace quoralis {

// JPEG files, turned upright by their EXIF orientation and into sRGB by their ICC profile: one
// decoder reads the file once, top to bottom, and hands the sampler the rows it needs as they are
// decoded. The rows between are skipped, decoding no more of them than the rows after them need,
// except in grey pictures, whose dithering carries each row into the next.
class JpegRoad : public PictureRoad {
public:
    // Opens the file; throws AppError::cannotOpenFile().
    JpegRoad(const QString& path, const StopRequest& stop);

    PictureHeader readHeader() override;
    void feed(StampSampler& sampler) override;
    QImage readPreview(QSize box) override;
    SrgbConversion colourConversion() const override;

    // A progressive picture is previewed from its first scan only if its coefficients, which
    // libjpeg holds whole, fit in this much memory: up to about 19 megapixels in 4:2:0.
    static constexpr long previewMemoryLimit = 56L << 20;

private:
    RegularFile m_file;
    JpegReader m_reader;
    PictureMetadata m_metadata;
};

} // namespace quoralis
