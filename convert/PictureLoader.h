#pragma once

#include "convert/PictureRoad.h"
#include "raster/StopRequest.h"
#include "raster/TBitmap.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace quoralis {

// A chosen picture fitted to the stamp.
struct FittedPicture {
    TBitmap stamp; // fitted to the whole stamp, 580 × 330
    TBitmap inset; // fitted to the inset, 544 × 295
    QSize size;    // the picture's own size, upright
};

// A small picture of a file for the file dialogs, and its size.
struct PicturePreviewImage {
    QSize size;    // empty when the header could not be read
    QImage image;  // null when the picture could not be read
    QString error; // why not, for the log
};

// Reads the picture a user chose, by the road its name calls for: a name ending in ".jpg" or
// ".jpeg" (any case) is decoded as a JPEG, and any other name is read as a BMP, which its
// extension must say. The picture is never held whole: each road hands the stamp's fits only
// the rows they take.
class PictureLoader {
public:
    // The road for a file. Throws AppError for a name no road takes, and when the file cannot
    // be opened.
    static std::unique_ptr<PictureRoad> roadFor(const QString& path, const StopRequest& stop);

    // Reads the picture and fits it to the stamp. Throws AppError with the message for the
    // user, or StopRequest::Stopped once a stop is requested.
    static FittedPicture load(const QString& path, const StopRequest& stop = StopRequest::never());

    // A preview within the box, under the same limits as a load. Throws only Stopped.
    static PicturePreviewImage preview(const QString& path, QSize box, const StopRequest& stop);

    // The extension from the last "." of the file name, dot included, or empty.
    static QString extensionOf(const QString& path);
};

} // namespace quoralis
