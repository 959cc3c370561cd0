#pragma once

class QPrinter;

namespace quoralis {

// Puts on the printer the paper it is set up for, its default size within its printable area;
// with no printer to print on, the paper of the user's locale. Qt itself keeps A4 on any printer
// that can take it, whatever paper the printer holds.
void usePrinterPaper(QPrinter& printer);

} // namespace quoralis
