#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <exception>
#include <string>

namespace quoralis {

// The one error type of the program: it carries the message a user sees, and only the
// handler boundary of the main window shows it.
class AppError : public std::exception {
    Q_DECLARE_TR_FUNCTIONS(AppError)

public:
    explicit AppError(QString message);

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

    static AppError cannotCreateFile(const QString& path);
    static AppError cannotOpenFile(const QString& path);
    static AppError bitmapNotValid();
    static AppError jpegError(int code);
    static AppError unknownExtension(const QString& extensionWithoutDot);
    static AppError notABitmap();
    // A file that the reader of its format could not make a picture of: damaged, cut short,
    // or holding another kind of data than its name says.
    static AppError pictureNotReadable(const QString& path, const QString& formatName);
    // Names the file when given its path.
    static AppError pictureTooLarge(long long width, long long height, const QString& path = {});
    static AppError outOfMemory();
    static AppError helpNotFound(const QString& name, const QStringList& folders);
    static AppError helpNotOpened(const QString& path);
    static AppError excessData();
    static AppError libraryNotLoaded(const QString& path, const QString& library);
    static AppError folderNotPicture(const QString& path);
    // Anything but the program's own errors that ends a load (a thread that could not be
    // started, say), or another handler.
    static AppError internalError(const QString& path, const QString& what);
    static AppError internalError(const QString& what);

private:
    QString m_message;
    std::string m_utf8;
};

} // namespace quoralis
