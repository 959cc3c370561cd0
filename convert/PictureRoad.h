#pragma once

#include "convert/SrgbConversion.h"
#include "raster/Orientation.h"

#include <QImage>
#include <QSize>

namespace quoralis {

class StampSampler;

// What a picture's header says: its stored size and how to turn it upright.
struct PictureHeader {
    int width = 0;
    int height = 0;
    Orientation orientation = Orientation::Normal;
};

// One way of reading a picture file, for one family of formats. A road reads the header first,
// checking the picture against the program's limits before any pixel memory is taken, and then
// hands the stamp's sampler the rows it asks for, or makes a small preview. The JPEG and BMP
// roads never hold the whole picture; the others hold it as their library decodes it. Every failure
// is an AppError; a stop request ends it with StopRequest::Stopped.
class PictureRoad {
public:
    virtual ~PictureRoad() = default;

    // Reads the header; call once, before either of the others.
    virtual PictureHeader readHeader() = 0;

    // Gives the sampler every stored row it needs.
    virtual void feed(StampSampler& sampler) = 0;

    // The picture, upright, fitted inside the box, as quickly and cheaply as the format allows.
    virtual QImage readPreview(QSize box) = 0;

    // How the picture's colours turn into sRGB, by its colour profile; known once it is fed.
    virtual SrgbConversion colourConversion() const { return {}; }
};

} // namespace quoralis
