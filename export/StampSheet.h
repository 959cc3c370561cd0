#pragma once

#include "export/SheetLayout.h"

#include <QImage>
#include <QString>

#include <vector>

class QPagedPaintDevice;

namespace quoralis {

// A sheet of stamps to print: the stamps' pictures, taken in turn for as many places as asked,
// at their true size, with or without crop marks, page after page. Each picture is drawn from
// one image however often it is placed, so that a PDF holds it once, at its own pixels.
class StampSheet {
public:
    // stamps: one picture of 580 × 330 pixels or more, in the order they are placed.
    StampSheet(const std::vector<QImage>& stamps, bool cropMarks);

    // How many places fill whole pages with every stamp at least once.
    static int filledCount(int stamps, int perPage);
    // How many pages count stamps take.
    static int pageCount(int count, int perPage);
    // What a sheet holds, for the person printing it: "36 stamps of 49.1 × 27.9 mm on A4".
    static QString describe(int count, int pages, const QString& paper);

    // Paints count stamps on the device's pages, as its page layout (paper and margins) allows.
    // Throws AppError when the device cannot be painted on or not even one stamp fits.
    void paint(QPagedPaintDevice& device, int count) const;

private:
    std::vector<QImage> m_stamps;
    bool m_cropMarks;
};

} // namespace quoralis
