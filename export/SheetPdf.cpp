#include "export/SheetPdf.h"

#include "convert/AtomicFile.h"
#include "export/StampSheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

namespace quoralis {

QPageLayout SheetPdf::pageLayout(const QPageSize& paper)
{
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Point);
}

void SheetPdf::write(const StampSheet& sheet, int count, const QPageLayout& page,
                     const QString& path)
{
    // A sheet takes about as much as its stamps' files, so it is made in memory and written in
    // one go.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Quoralis"));
        //: The title of a PDF file of stamps, as a PDF viewer shows it.
        writer.setTitle(QCoreApplication::translate("SheetPdf", "Stamps"));
        writer.setPageLayout(page);
        sheet.paint(writer, count);
    }
    AtomicFile::write(path, bytes);
}

} // namespace quoralis
