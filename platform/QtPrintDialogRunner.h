#pragma once

#include "platform/PrintDialogRunner.h"

class QWidget;

namespace quoralis {

// Printing through Qt: a preview of the document on the default printer's paper (or the
// locale's, where there is no printer), then Qt's print dialog, which lists the CUPS printers
// and Print to File (PDF).
class QtPrintDialogRunner : public PrintDialogRunner {
public:
    bool run(const Request& request, Choices& choices, const Painter& paint) override;

    QWidget* parent = nullptr;
};

} // namespace quoralis
