#pragma once

#include "convert/HeifItems.h"
#include "convert/PictureRoad.h"
#include "raster/RegularFile.h"
#include "raster/StopRequest.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quoralis {

class HeifLibrary;

// HEIF files (HEIC from phones, and AVIF), read through libheif: the primary picture, upright by
// its rotation and mirror, in sRGB by its colour profile, transparent parts over white. libheif
// decodes the picture whole and cannot be interrupted; the stop request is checked before and
// after.
//
// What libheif will decode is checked first from the file's own boxes (HeifItems), whatever box
// declares it: the picture, each tile or layer it is made of, and its alpha and depth planes must
// be within the program's limits, and the tiles, layers and planes together within
// maxPartsPerPixel times the picture plus partsSlack pixels. libheif's own limits stay as they
// are. libheif reads the file from a buffer of the road's, up to the end of the items' data.
class HeifRoad : public PictureRoad {
public:
    // Opens the file and loads libheif; throws AppError::cannotOpenFile() or
    // AppError::libraryNotLoaded().
    HeifRoad(const QString& path, const StopRequest& stop);
    ~HeifRoad() override;

    // Throws the picture size limit, AppError::excessData(), or the message for a file that is
    // damaged or not HEIF.
    PictureHeader readHeader() override;
    void feed(StampSampler& sampler) override;
    // The file's thumbnail, or else the picture itself if it has at most previewPixelLimit
    // pixels; a null image for a larger picture without a thumbnail.
    QImage readPreview(QSize box) override;
    SrgbConversion colourConversion() const override;

    static constexpr long long previewPixelLimit = 16'000'000;
    // Tiles overlap the picture's edges: a grid of 512-pixel tiles on a 64-pixel picture is
    // still a phone's picture.
    static constexpr double maxPartsPerPixel = 4;
    static constexpr double partsSlack = 16'000'000;
    // The coded data of a picture: a lossless 16-bit picture with alpha takes 8 bytes a pixel.
    static constexpr double maxBytesPerPixel = 8;

private:
    struct Handles;

    // Throws when decoding the item would make a picture over the limits or far more pixels
    // than the picture.
    void checkDecoding(const HeifItems::Decoding& decoding) const;

    QString m_path;
    const StopRequest& m_stop;
    RegularFile m_file;
    const HeifLibrary& m_library;
    HeifItems m_items;
    std::vector<std::uint8_t> m_bytes; // what libheif reads; it must outlive libheif's context
    std::unique_ptr<Handles> m_heif;
    std::optional<Orientation> m_orientation; // none when libheif must turn the picture itself
    QSize m_storedSize;
    QSize m_declaredSize; // what the boxes say the decode makes, for libheif's own size limit
};

} // namespace quoralis
