#pragma once

#include "convert/MappedFile.h"
#include "convert/PictureRoad.h"
#include "raster/StopRequest.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace quoralis {

class HeifLibrary;

// HEIF files (HEIC from phones, and AVIF), read through libheif: the primary picture, upright by
// its rotation and mirror, in sRGB by its colour profile, transparent parts over white. libheif
// decodes the picture whole; the stop request is checked before and after.
class HeifRoad : public PictureRoad {
public:
    // Opens and maps the file and loads libheif; throws AppError::cannotOpenFile() or
    // AppError::libraryNotLoaded().
    HeifRoad(const QString& path, const StopRequest& stop);
    ~HeifRoad() override;

    // Throws the picture size limit, or the message for a file that is damaged or not HEIF.
    PictureHeader readHeader() override;
    void feed(StampSampler& sampler) override;
    // The file's thumbnail, or else the picture itself if it has at most previewPixelLimit
    // pixels; a null image for a larger picture without a thumbnail.
    QImage readPreview(QSize box) override;
    SrgbConversion colourConversion() const override;

    static constexpr long long previewPixelLimit = 16'000'000;

private:
    struct Handles;

    QString m_path;
    const StopRequest& m_stop;
    MappedFile m_file;
    const HeifLibrary& m_library;
    std::unique_ptr<Handles> m_heif;
    std::optional<Orientation> m_orientation; // none when libheif must turn the picture itself
    QSize m_storedSize;
};

} // namespace quoralis
