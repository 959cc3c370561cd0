#pragma once

#include <QPageLayout>
#include <QString>

namespace quoralis {

class StampSheet;

// A sheet of stamps written as a PDF file, a page of exactly the paper's size.
class SheetPdf {
public:
    // The printable area a PDF file is given: the margin Qt's printers give a PDF, so that a
    // sheet written here and one printed to a file from the window are laid out alike.
    static constexpr double margin = 10; // points

    static QPageLayout pageLayout(const QPageSize& paper);

    // Replaces the file whole or not at all, as a stamp file is written. Throws AppError.
    static void write(const StampSheet& sheet, int count, const QPageLayout& page,
                      const QString& path);
};

} // namespace quoralis
