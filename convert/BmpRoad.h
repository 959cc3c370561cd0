#pragma once

#include "convert/PictureRoad.h"
#include "raster/BmpHeader.h"
#include "raster/BmpSource.h"
#include "raster/RegularFile.h"
#include "raster/StopRequest.h"

#include <QString>

#include <optional>

namespace quoralis {

// Windows and OS/2 BMP files: only the rows the sampler needs are read from the file.
class BmpRoad : public PictureRoad {
public:
    // Opens the file; throws AppError::cannotOpenFile().
    BmpRoad(const QString& path, const StopRequest& stop);

    PictureHeader readHeader() override;
    void feed(StampSampler& sampler) override;
    QImage readPreview(QSize box) override;

private:
    RegularFile m_file;
    BmpSource m_source;
    const StopRequest& m_stop;
    std::optional<BmpHeader> m_header;
};

} // namespace quoralis
