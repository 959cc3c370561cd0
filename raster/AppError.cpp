/*
 * Builds the program's errors as finished English sentences. Each static function fills one fixed
 * text and returns the error by value, leaving the throw to its caller. The constructor stores the
 * text twice, as a QString for display and as UTF-8 for what().
 */
#include "raster/AppError.h"

#include "raster/PictureLimits.h"

namespace quoralis {

// m_utf8 is made from m_message because the parameter has been moved from by then; this needs
// m_message to stay declared first. With the bytes stored, what() converts nothing, and its
// pointer holds as long as the error is neither changed nor destroyed.
AppError::AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString())
{
}

AppError AppError::cannotCreateFile(const QString& path)
{
    return AppError(QStringLiteral("Cannot create file %1").arg(path));
}

AppError AppError::cannotOpenFile(const QString& path)
{
    return AppError(QStringLiteral("Cannot open file %1").arg(path));
}

AppError AppError::bitmapNotValid()
{
    return AppError(QStringLiteral("Bitmap image is not valid"));
}

AppError AppError::jpegError(int code)
{
    return AppError(QStringLiteral("JPEG error #%1").arg(code));
}

AppError AppError::unknownExtension(const QString& extensionWithoutDot)
{
    // The dot comes from the text: "xyz" shows as (.xyz), and an empty extension as (.).
    return AppError(
        QStringLiteral("Unknown picture file extension (.%1)").arg(extensionWithoutDot));
}

AppError AppError::notABitmap()
{
    return AppError(QStringLiteral("Can only modify an image if it contains a bitmap"));
}

AppError AppError::pictureNotReadable(const QString& path, const QString& formatName)
{
    // Passing both strings in one call replaces the markers in a single pass. With chained calls,
    // a path such as "a%2.bmp" would have the format name put into it.
    return AppError(QStringLiteral("Cannot read the picture %1: it is damaged or not a %2 file.")
                        .arg(path, formatName));
}

AppError AppError::pictureTooLarge(long long width, long long height, const QString& path)
{
    const QString picture =
        path.isEmpty() ? QStringLiteral("The picture") : QStringLiteral("The picture %1").arg(path);
    // The numbers become strings first because this form of arg takes strings only.
    return AppError(
        QStringLiteral("%1 is %2 × %3 pixels, which is too large: Quoralis takes pictures of up "
                       "to %4 megapixels and %5 pixels a side.")
            .arg(picture, QString::number(width), QString::number(height),
                 QString::number(PictureLimits::maxMegapixels),
                 QString::number(PictureLimits::maxSide)));
}

AppError AppError::outOfMemory()
{
    return AppError(QStringLiteral("Out of memory"));
}

AppError AppError::helpNotFound(const QString& name, const QStringList& folders)
{
    // The folders follow one to a line; with an empty list the message ends after the colon and
    // line break.
    return AppError(QStringLiteral("The help document %1 could not be found. It was looked for "
                                   "in these folders:\n%2")
                        .arg(name, folders.join(QLatin1Char('\n'))));
}

AppError AppError::helpNotOpened(const QString& path)
{
    return AppError(QStringLiteral("The help document %1 could not be opened: no program for PDF "
                                   "documents was found. Install a PDF viewer, or open the "
                                   "document yourself.")
                        .arg(path));
}

AppError AppError::libraryNotLoaded(const QString& path, const QString& library)
{
    return AppError(
        QStringLiteral("Cannot read the picture %1: the library that reads it, %2, could not be "
                       "loaded.")
            .arg(path, library));
}

AppError AppError::folderNotPicture(const QString& path)
{
    return AppError(
        QStringLiteral("Cannot open %1: it is a folder, not a picture file.").arg(path));
}

AppError AppError::excessData()
{
    return AppError(QStringLiteral("The file holds far more data than its picture can use: it "
                                   "is damaged, or not a picture."));
}

AppError AppError::internalError(const QString& path, const QString& what)
{
    return AppError(
        QStringLiteral("Quoralis could not read the picture %1: an internal error occurred (%2).")
            .arg(path, what));
}

AppError AppError::internalError(const QString& what)
{
    // A single argument is taken as the cause, not as a path, for errors that belong to no
    // picture.
    return AppError(QStringLiteral("Quoralis met an internal error (%1).").arg(what));
}

} // namespace quoralis
