#include "platform/PrinterPaper.h"

#include "platform/LocalePaper.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quoralis {

void usePrinterPaper(QPrinter& printer)
{
    const QPrinterInfo info(printer);
    const QPageSize paper = info.isNull() ? localePaper() : info.defaultPageSize();
    // Setting the size also sets the printer's own margins for it as the least the page keeps.
    if (paper.isValid())
        printer.setPageSize(paper);
}

} // namespace quoralis
