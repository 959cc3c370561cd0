/*
 * Shows the print preview and writes the user's choices straight into the caller's Choices. The
 * preview widget drives the painting: its paintRequested signal runs paintPreview, which calls the
 * painter, and the other slots ask for a new round with updatePreview. The printer, the choices
 * and the painter are held by reference and must outlive the dialog. Accepting only settles the
 * printer's settings; the dialog itself prints nothing.
 */
#include "platform/PrintPreviewDialog.h"

#include "raster/AppError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quoralis {

PrintPreviewDialog::PrintPreviewDialog(QPrinter& printer, const PrintDialogRunner::Request& request,
                                       PrintDialogRunner::Choices& choices,
                                       const PrintDialogRunner::Painter& paint, QWidget* parent)
    : QDialog(parent), m_printer(printer), m_choices(choices), m_paint(paint),
      m_layouts(new QButtonGroup(this)), m_option(new QCheckBox(request.option, this)),
      m_preview(new QPrintPreviewWidget(&printer, this)), m_description(new QLabel(this))
{
    setWindowTitle(request.title);
    auto* choicesRow = new QHBoxLayout;
    for (qsizetype i = 0; i < request.layouts.size(); ++i) {
        auto* layout = new QRadioButton(request.layouts[i], this);
        // The button's id is its index in request.layouts, so checkedId() can be stored in
        // Choices::layout as it is.
        m_layouts->addButton(layout, int(i));
        // The starting layout has to be an index in the list: with any other value no button is
        // checked and checkedId() gives -1.
        layout->setChecked(i == choices.layout);
        choicesRow->addWidget(layout);
    }
    choicesRow->addStretch();
    m_option->setChecked(choices.option);
    choicesRow->addWidget(m_option);

    m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    m_preview->setAccessibleName(tr("Preview"));
    m_description->setWordWrap(true);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* pageSetup = buttons->addButton(tr("Page Setup…"), QDialogButtonBox::ActionRole);
    m_print = buttons->addButton(tr("Print…"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_print->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->addLayout(choicesRow);
    column->addWidget(m_preview, 1);
    column->addWidget(m_description);
    column->addWidget(buttons);
    resize(560, 720);

    // Connected after the starting states are set, so that ticking the check box above does not
    // count as a choice by the user.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            &PrintPreviewDialog::paintPreview);
    connect(m_layouts, &QButtonGroup::idClicked, this, &PrintPreviewDialog::choose);
    connect(m_option, &QCheckBox::toggled, this, &PrintPreviewDialog::choose);
    connect(pageSetup, &QPushButton::clicked, this, &PrintPreviewDialog::setUpPage);
    // The button box's accepted signal is left unconnected, so Print… closes this dialog only
    // through print().
    connect(m_print, &QPushButton::clicked, this, &PrintPreviewDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PrintPreviewDialog::description() const
{
    return m_description->text();
}

void PrintPreviewDialog::paintPreview(QPrinter* printer)
{
    // Painting runs inside Qt's signal: an error is shown here, never thrown through Qt.
    try {
        m_description->setText(m_paint(*printer, m_choices));
        // An earlier failure may have disabled the button; a layout or paper that can be painted
        // makes printing available again.
        m_print->setEnabled(true);
    } catch (const AppError& error) {
        m_description->setText(error.message());
        // What could not be painted for the preview cannot be sent to the printer either, until a
        // later preview succeeds.
        m_print->setEnabled(false);
    }
}

// Serves the radio buttons and the check box alike by reading both back, whichever changed. The
// choices are stored before the update because paintPreview hands them to the painter.
void PrintPreviewDialog::choose()
{
    m_choices.layout = m_layouts->checkedId();
    m_choices.option = m_option->isChecked();
    m_preview->updatePreview();
}

void PrintPreviewDialog::setUpPage()
{
    // The dialog changes m_printer itself, the same printer the preview widget paints on, so an
    // update is enough to show the new page.
    QPageSetupDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_preview->updatePreview();
}

void PrintPreviewDialog::print()
{
    QPrintDialog dialog(&m_printer, this);
    // The document is one sheet, or a few: pages are not chosen one by one.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // After a cancel this dialog stays open, and the preview is painted again in case the
    // printer's settings changed meanwhile.
    if (dialog.exec() == QDialog::Accepted)
        accept();
    else
        m_preview->updatePreview();
}

} // namespace quoralis
