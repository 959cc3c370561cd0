#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;

namespace quoralis {

// Prints a document: first a preview on the paper of the default printer (or of the locale),
// where the user picks one of a few layouts and turns an option on or off, then the desktop's
// print dialog with its printers and Print to File (PDF). The desktop's own, or a test's stand-in.
class PrintDialogRunner {
public:
    struct Choices {
        int layout = 0;     // which of the layouts offered
        bool option = true; // the check box
    };
    struct Request {
        QString title;       // of the preview window
        QString document;    // the document's name, for the printer's queue and a PDF file
        QStringList layouts; // the names of the layouts, one of which is chosen
        QString option;      // the name of the check box
    };
    // Paints the document with the choices on the device, as its page layout allows; returns a
    // sentence that says what it printed, shown with the preview. Throws AppError.
    using Painter = std::function<QString(QPagedPaintDevice& device, const Choices& choices)>;

    virtual ~PrintDialogRunner() = default;
    // Whether the document went to a printer or a file. The choices start as given and are left
    // as the user made them. Throws AppError when the document could not be painted.
    virtual bool run(const Request& request, Choices& choices, const Painter& paint) = 0;
};

} // namespace quoralis
