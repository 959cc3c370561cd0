#pragma once

#include "convert/FittedPicture.h"
#include "convert/PictureRoad.h"
#include "raster/AppError.h"
#include "raster/StopRequest.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace quoralis {

// A small picture of a file for the file dialogs, and its size.
struct PicturePreviewImage {
    QSize size;    // empty when the header could not be read
    QImage image;  // null when the picture could not be read
    QString error; // why not, for the log
};

// Reads the picture a user chose, by the road its extension (any case) calls for: ".jpg" and
// ".jpeg" are decoded as JPEG, ".bmp" read as a BMP, ".heic", ".heif" and ".avif" through
// libheif, ".png", ".webp", ".tif" and ".tiff" through Qt's readers. Every road turns the
// picture upright by its orientation tag and hands the stamp's fits only the rows they take;
// the fitted pictures are then turned into sRGB by the file's colour profile.
class PictureLoader {
public:
    // The road for a file. Throws AppError for a folder, for a name no road takes, and when the
    // file cannot be opened.
    static std::unique_ptr<PictureRoad> roadFor(const QString& path, const StopRequest& stop);

    // Reads the picture and fits it to the stamp. Throws AppError with the message for the
    // user, or StopRequest::Stopped once a stop is requested.
    static FittedPicture load(const QString& path, const StopRequest& stop = StopRequest::never());

    // A preview within the box, under the same limits as a load. Throws only Stopped.
    static PicturePreviewImage preview(const QString& path, QSize box, const StopRequest& stop);

    // What the user is told of a read of the picture that ended with the exception being
    // handled: the program's own error as it is, and any other fault (a thread that could not be
    // started, a library's own exception) as an internal error naming the picture. Call it only
    // inside a catch block; a StopRequest::Stopped is no failure and is thrown on.
    static AppError failureOf(const QString& path);

    // Whether the file's name has an extension that one of the roads takes.
    static bool reads(const QString& path);

    // The extension from the last "." of the file name, dot included, or empty.
    static QString extensionOf(const QString& path);
};

} // namespace quoralis
