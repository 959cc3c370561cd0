// Printing the stamp at step 2: the Print button and Ctrl+P open the print dialog on sheets of
// the stamp exactly as Make would save it; nothing is saved and the wizard stays where it is.
#include "app/TForm1.h"
#include "assets/ArtworkTexts.h"
#include "export/SheetLayout.h"
#include "export/StampSheet.h"
#include "platform/Accessibility.h"
#include "platform/FocusMark.h"
#include "platform/TFontComboBox.h"
#include "platform/TImage.h"

#include <QPagedPaintDevice>
#include <QShortcut>

namespace quoralis {

namespace {

enum SheetChoice { OneStamp, ARow, AFullSheet };

} // namespace

void TForm1::CreatePrinting()
{
    // Right of the logo, above step 2's controls: a place no other component takes.
    ImagePrint = newImage(QStringLiteral("ImagePrint"), 202, 24, 82, 33, false);
    ImagePrint->AutoSize = true;
    ImagePrint->Invalidate();
    btnPrint = newHolder(QStringLiteral("btnPrint"));
    btnPrintOn = newHolder(QStringLiteral("btnPrintOn"));
    btnPrintClick = newHolder(QStringLiteral("btnPrintClick"));
    ImagePrint->AssignPicture(*btnPrint);
    m_buttons[Print] =
        std::make_unique<PictureButton>(*ImagePrint, *btnPrint, *btnPrintOn, *btnPrintClick);

    ImagePrint->OnMouseMove = [this](QWidget*, TShiftState, int, int) { ButtonMouseMove(Print); };
    ImagePrint->OnMouseDown = [this](QWidget*, TMouseButton, TShiftState, int, int) {
        ButtonMouseDown(Print);
    };
    ImagePrint->OnMouseUp = [this](QWidget*, TMouseButton, TShiftState, int, int) {
        ButtonMouseUp(Print);
    };
    ImagePrint->OnClick = [this](QWidget*) { guarded([this] { ImagePrintClick(); }); };

    // In the focus order by its place: the topmost picture, after the caption's controls.
    ImagePrint->setFocusPolicy(Qt::TabFocus);
    setTabOrder(ComboBox1, ImagePrint);
    setTabOrder(ImagePrint, ImageChoose);
    m_focusMark->setOutline(ImagePrint, FocusOutline::pill(QRectF(ImagePrint->pictureRect())));
    auto* key = new QShortcut(QKeySequence::Print, this);
    connect(key, &QShortcut::activated, this, [this] { ShortcutClick(ImagePrint); });

    ImagePrint->AccessibleRole = QAccessible::PushButton;
    ImagePrint->setAccessibleName(ArtworkTexts::text(ArtworkTexts::Print));
    for (TImage* holder : {btnPrint, btnPrintOn, btnPrintClick})
        hideFromAssistiveTechnology(holder);
}

void TForm1::ImagePrintClick()
{
    if (WizardStep != 2 || m_loading)
        return;
    const QImage stamp = stampAsMade().image();
    const PrintDialogRunner::Request request{tr("Print stamps"),
                                             tr("Stamps"),
                                             {tr("One stamp"), tr("A row"), tr("A full sheet")},
                                             tr("Crop marks")};
    m_services.printing.run(
        request, m_printChoices,
        [stamp](QPagedPaintDevice& device, const PrintDialogRunner::Choices& choices) {
            const SheetLayout layout(device.pageLayout());
            const int count = choices.layout == OneStamp ? 1
                              : choices.layout == ARow   ? layout.columns()
                                                         : layout.perPage();
            StampSheet({stamp}, choices.option).paint(device, count);
            return StampSheet::describe(count, 1, device.pageLayout().pageSize().name());
        });
}

} // namespace quoralis
