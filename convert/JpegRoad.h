#pragma once

#include "convert/JpegReader.h"
#include "convert/PictureRoad.h"
#include "raster/RegularFile.h"
#include "raster/StopRequest.h"

#include <QString>

namespace quoralis {

// JPEG files, turned upright by their EXIF orientation: decoded at full scale into a nameless
// temporary BMP file, whose needed rows are then read back as a BMP's are. Where the decoder can
// pass over rows without changing the others, only the rows the sampler needs are decoded in full
// and written, and the picture is decoded on two threads.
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
    const StopRequest& m_stop;
    JpegReader m_reader;
    QString m_path;
    Orientation m_orientation = Orientation::Normal; // by the EXIF tag
    QByteArray m_iccProfile;
    std::uint64_t m_heightOffset = 0; // of the frame header's height field, 0 if not found
};

} // namespace quoralis
