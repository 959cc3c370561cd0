/*
 * Builds the translated messages that errors carry to the user. Each factory looks up its text
 * when called, fills in the caller's values and returns the error by value; throwing it is left to
 * the caller, as BmpHeader does. Both the message and its UTF-8 form are fixed from then on.
 */
#include "raster/AppError.h"

#include "raster/PictureLimits.h"

namespace quoralis {

// The UTF-8 copy is made from the member, since the parameter has already been moved from; this
// relies on m_message being declared before m_utf8. Holding the copy lets what() return a pointer
// that lives as long as the error.
AppError::AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString())
{
}

AppError AppError::cannotCreateFile(const QString& path)
{
    return AppError(tr("Cannot create file %1").arg(path));
}

AppError AppError::cannotOpenFile(const QString& path)
{
    return AppError(tr("Cannot open file %1").arg(path));
}

AppError AppError::bitmapNotValid()
{
    return AppError(tr("Bitmap image is not valid"));
}

AppError AppError::jpegError(int code)
{
    return AppError(tr("JPEG error #%1").arg(code));
}

// The text supplies the dot: "xyz" shows as "(.xyz)".
AppError AppError::unknownExtension(const QString& extensionWithoutDot)
{
    return AppError(tr("Unknown picture file extension (.%1)").arg(extensionWithoutDot));
}

AppError AppError::notABitmap()
{
    return AppError(tr("Can only modify an image if it contains a bitmap"));
}

// Both values go into one arg() call, which replaces in a single pass, so a path that itself
// contains "%2" is shown unchanged.
AppError AppError::pictureNotReadable(const QString& path, const QString& formatName)
{
    return AppError(
        tr("Cannot read the picture %1: it is damaged or not a %2 file.").arg(path, formatName));
}

AppError AppError::pictureTooLarge(long long width, long long height, const QString& path)
{
    // Numbers become strings first because the arg() overload that fills several places at once
    // takes only strings.
    const QString limits[] = {QString::number(width), QString::number(height),
                              QString::number(PictureLimits::maxMegapixels),
                              QString::number(PictureLimits::maxSide)};
    if (path.isEmpty())
        return AppError(tr("The picture is %1 × %2 pixels, which is too large: Quoralis takes "
                           "pictures of up to %3 megapixels and %4 pixels a side.")
                            .arg(limits[0], limits[1], limits[2], limits[3]));
    // The path is the fifth argument though it appears first in the sentence, so %1 to %4 mean the
    // same in both wordings.
    return AppError(tr("The picture %5 is %1 × %2 pixels, which is too large: Quoralis takes "
                       "pictures of up to %3 megapixels and %4 pixels a side.")
                        .arg(limits[0], limits[1], limits[2], limits[3], path));
}

AppError AppError::outOfMemory()
{
    return AppError(tr("Out of memory"));
}

// Folders are listed one per line, in the order given.
AppError AppError::helpNotFound(const QString& name, const QStringList& folders)
{
    return AppError(tr("The help document %1 could not be found. It was looked for "
                       "in these folders:\n%2")
                        .arg(name, folders.join(QLatin1Char('\n'))));
}

AppError AppError::helpNotOpened(const QString& path)
{
    return AppError(tr("The help document %1 could not be opened: no program for PDF "
                       "documents was found. Install a PDF viewer, or open the "
                       "document yourself.")
                        .arg(path));
}

AppError AppError::libraryNotLoaded(const QString& path, const QString& library)
{
    return AppError(tr("Cannot read the picture %1: the library that reads it, %2, could not be "
                       "loaded.")
                        .arg(path, library));
}

AppError AppError::folderNotPicture(const QString& path)
{
    return AppError(tr("Cannot open %1: it is a folder, not a picture file.").arg(path));
}

AppError AppError::excessData()
{
    return AppError(tr("The file holds far more data than its picture can use: it "
                       "is damaged, or not a picture."));
}

AppError AppError::internalError(const QString& path, const QString& what)
{
    return AppError(tr("Quoralis could not read the picture %1: an internal error occurred (%2).")
                        .arg(path, what));
}

// A single argument is the description, not a path.
AppError AppError::internalError(const QString& what)
{
    return AppError(tr("Quoralis met an internal error (%1).").arg(what));
}

} // namespace quoralis
