/*
 * Decodes a JPEG only if its header gives the stamp's exact size, so no pixels are allocated for
 * other pictures. The reader's steps run in order: header, start, rows, finish. A stamp still null
 * after them means a wrong size, reported apart from a decoding failure.
 */
#include "export/StampFileReader.h"

#include "convert/JpegReader.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/RegularFile.h"
#include "raster/StampGeometry.h"

#include <QCoreApplication>

namespace quoralis {

QImage StampFileReader::read(const QString& path)
{
    const RegularFile file(path);
    JpegReader reader(file.descriptor());
    QImage stamp;
    // An error from opening the file is thrown before this block and keeps its own message.
    try {
        reader.readHeader();
        if (reader.width() == stampWidth && reader.height() == stampHeight) {
            reader.start();
            stamp = QImage(stampWidth, stampHeight, QImage::Format_BGR888);
            for (int y = 0; y < stampHeight; ++y) {
                std::uint8_t* row = stamp.scanLine(y);
                reader.readRows(&row, 1);
            }
            reader.finish();
        }
    } catch (const AppError& error) {
        // The decoder's own message goes only to the log, as the new error replaces it.
        qCInfo(lcSaving) << "cannot read the stamp" << path << ":" << error.message();
        throw AppError::pictureNotReadable(path, QStringLiteral("JPEG"));
    }
    if (stamp.isNull())
        throw AppError(QCoreApplication::translate("StampFileReader",
                                                   "%1 is not a stamp: it is %2 × %3 pixels, and "
                                                   "a stamp is a JPEG picture of %4 × %5 pixels.")
                           .arg(path)
                           .arg(reader.width())
                           .arg(reader.height())
                           .arg(stampWidth)
                           .arg(stampHeight));
    return stamp;
}

} // namespace quoralis
