#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace quoralis::test {

// A PDF sheet as poppler renders it, and the shapes on it.
class SheetRender {
public:
    // The page as poppler renders it at the resolution, in grey; a null image when it fails.
    static QImage grey(const QString& pdf, int dotsPerInch, int page = 1);
    // The first page as Ghostscript renders it in colour, which samples a picture drawn on whole
    // dots without shifting it (poppler moves it by half a dot).
    static QImage colour(const QString& pdf, int dotsPerInch);

    // The boxes of the groups of touching pixels darker than the threshold (eight neighbours).
    static std::vector<QRect> shapes(const QImage& grey, int threshold);
    // The shapes that lie in no other shape's box: on a sheet, the stamps and the crop marks.
    static std::vector<QRect> outermost(const std::vector<QRect>& shapes);

    // The output of a program run to its end, or an empty string.
    static QString run(const QString& program, const QStringList& arguments);
};

} // namespace quoralis::test
