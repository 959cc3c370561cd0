#pragma once

#include <QImage>
#include <QString>

namespace quoralis::helpgen {

// One help document: a guide written in Markdown, whose picture "window.png" is the given image,
// printed to an A4 PDF file.
class HelpBook {
public:
    // Whether the file was written.
    static bool write(const QString& markdown, const QImage& window, const QString& pdfPath);

    // The guide's title: its first heading.
    static QString title(const QString& markdown);
};

} // namespace quoralis::helpgen
