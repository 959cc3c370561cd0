#pragma once

#include "platform/PrintDialogRunner.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace quoralis {

// The document as it will print on the printer's paper, with the choice of layout and the option
// beside it; Print… opens the desktop's print dialog, which picks the printer or a PDF file.
// Accepted once that dialog is.
class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    PrintPreviewDialog(QPrinter& printer, const PrintDialogRunner::Request& request,
                       PrintDialogRunner::Choices& choices, const PrintDialogRunner::Painter& paint,
                       QWidget* parent);

    // What the preview says it shows, or why nothing can be printed.
    QString description() const;

private:
    void paintPreview(QPrinter* printer);
    void choose();
    void setUpPage();
    void print();

    QPrinter& m_printer;
    PrintDialogRunner::Choices& m_choices;
    const PrintDialogRunner::Painter& m_paint;
    QButtonGroup* m_layouts;
    QCheckBox* m_option;
    QPrintPreviewWidget* m_preview;
    QLabel* m_description;
    QPushButton* m_print;
};

} // namespace quoralis
