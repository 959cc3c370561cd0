/*
 * Carries one QPrinter through the whole job: its paper first, then the preview, then the final
 * painting.
 */
#include "platform/QtPrintDialogRunner.h"

#include "platform/KeyboardReturn.h"
#include "platform/PrintPreviewDialog.h"
#include "platform/PrinterPaper.h"
#include "raster/Logging.h"

#include <QPrinter>

namespace quoralis {

bool QtPrintDialogRunner::run(const Request& request, Choices& choices, const Painter& paint)
{
    // Declared first so that it is destroyed last, after the preview, on cancel and on an
    // exception too.
    const KeyboardReturn afterwards(parent);
    // The default printer brings its own paper and printable area.
    QPrinter printer(QPrinter::HighResolution);
    usePrinterPaper(printer);
    printer.setDocName(request.document);
    qCInfo(lcWindow) << "printing on" << printer.printerName() << printer.pageLayout();

    PrintPreviewDialog preview(printer, request, choices, paint, parent);
    if (preview.exec() != QDialog::Accepted)
        return false;
    // Paints with the choices as the preview left them; an AppError thrown here goes on to the
    // caller.
    const QString printed = paint(printer, choices);
    qCInfo(lcWindow) << "printed" << printed << "on" << printer.printerName()
                     << printer.outputFileName();
    return true;
}

} // namespace quoralis
