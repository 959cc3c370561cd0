/*
 * Runs the stamp wizard's window: builds it, lets the mouse drag it, switches its pictured buttons
 * and moves between steps 0, 1 and 2. Step changes go through showStep, which sets the visibility
 * of the switched components from one table and then brings the caption notes and keyboard focus
 * into line with the new step. The chosen kind in m_stampKind decides the selection mark, the
 * caption margins and which preview is composed. Going back to step 0 drops both the kind and the
 * fitted photo. Errors thrown inside guarded end as a message to the user, and the window stays
 * open.
 */
#include "app/TForm1.h"

#include "app/HelpDocuments.h"
#include "assets/Artwork.h"
#include "caption/CaptionArea.h"
#include "caption/TColorCombo.h"
#include "convert/PictureLoader.h"
#include "platform/FileDropTarget.h"
#include "platform/TEdit.h"
#include "platform/TFontComboBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TRxSlider.h"
#include "platform/TShape.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/StampComposer.h"
#include "raster/StampGeometry.h"
#include "translations/ProgramLanguage.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace quoralis {

namespace {

// WHITENESS paints the target white whatever the source holds, so the canvas can serve as its own
// source. The copy mode stays with the canvas, so it is put back to SRCCOPY; otherwise later
// copies would also come out white.
void fillWhite(TBitmap& bitmap)
{
    TCanvas& canvas = *bitmap.Canvas();
    canvas.CopyMode = WHITENESS;
    canvas.CopyRect(stampRect, canvas, stampRect);
    canvas.CopyMode = SRCCOPY;
}

} // namespace

TForm1::TForm1(DesktopServices& services, PictureLoad load)
    : TForm(QStringLiteral("Form1"), clientWidth, clientHeight, windowColor, services.windowSystem),
      OpenPictureDialog1(TFileDialog::Open, services.fileDialogs),
      SavePictureDialog1(TFileDialog::Save, services.fileDialogs), colorDlg(services.colorDialogs),
      m_services(services), m_load(std::move(load))
{
    QIcon icon;
    for (const char* name : {"icon", "icon256"})
        for (int scale : {1, 2})
            icon.addPixmap(QPixmap::fromImage(Artwork::image(QString::fromLatin1(name), scale)));
    setWindowIcon(icon);
    // The order matters: the later calls use widgets the earlier ones make. BindKeyboard, for one,
    // dereferences savedNotice, which starts as null, and FormCreate sets values on the finished
    // controls.
    CreateComponents();
    CreateNotes();
    BindEvents();
    BindKeyboard();
    DescribeComponents();
    CreatePrinting();
    FormCreate();
    new FileDropTarget(
        *this, [this](const QString& path) { return !m_loading && PictureLoader::reads(path); },
        [this](const QString& path) { openPictureFile(path); });
}

TForm1::~TForm1() = default;

// The catch clauses run from specific to general: bad_alloc is itself a std::exception, so after
// the general clause it would be reported as an internal error. Anything not derived from these
// types passes through to the caller.
void TForm1::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const AppError& error) {
        qCWarning(lcWindow) << "shown to the user:" << error.message();
        m_services.errors.showError(error.message());
    } catch (const std::bad_alloc&) {
        qCWarning(lcWindow) << "out of memory";
        m_services.errors.showError(AppError::outOfMemory().message());
    } catch (const std::exception& error) {
        // A fault of the program or of a library it uses: said, and the window goes on.
        qCWarning(lcWindow) << "internal error:" << error.what();
        m_services.errors.showError(
            AppError::internalError(QString::fromLocal8Bit(error.what())).message());
    }
}

void TForm1::FormCreate()
{
    WindowOutline outline;
    // The two shapes overlap between x 445 and 607 and y 305 and 387, so the window is one
    // connected piece with a rounded bulge at its lower right.
    outline.addRoundRect(0, 0, 607, 387, 50, 50);
    outline.addRoundRect(445, 305, 650, 455, 200, 200);
    SetWindowRgn(outline);
    ComboBox1->SetFontName(TFontComboBox::resolveFamily(QStringLiteral("Arial")));
    ColorBox1->SelectColor(clBlack);
    Image2->Bitmap().SetHeight(stampHeight);
    Image2->Bitmap().SetWidth(stampWidth);
    Image2->Invalidate();
}

void TForm1::FormClose()
{
    stopLoading();
    QCoreApplication::exit(0);
}

void TForm1::ImageCancelClick()
{
    // Gone from the screen at once, even while libheif or Qt finish decoding a picture, which
    // they cannot be asked to stop.
    hide();
    stopLoading();
    QCoreApplication::exit(0);
}

void TForm1::FormMouseDown(QWidget* sender, TMouseButton button, TShiftState, int x, int y)
{
    if (button == mbRight)
        showWindowMenu(sender->mapToGlobal(QPoint(x, y)));
    // Recorded for every button, because the drag in FormMouseMove measures from this point.
    WindowAnchorX = x;
    WindowAnchorY = y;
}

void TForm1::FormMouseMove(QWidget*, TShiftState, int x, int y)
{
    if (m_services.pointer.leftButtonDown()) {
        // Swallows one move only, and only one made with the left button held; until then the flag
        // stays set.
        if (SkipNextDrag) {
            SkipNextDrag = false;
            return;
        }
        // x and y are relative to the window, which follows the pointer, so the anchor never needs
        // updating. Pressed at x 100 and now at 130 with Left at 200, the window goes to 230, and
        // the pointer is over x 100 again.
        SetLeft(Left() + x - WindowAnchorX);
        SetTop(Top() + y - WindowAnchorY);
        return;
    }
    for (auto& pictureButton : m_buttons)
        pictureButton->reset();
}

void TForm1::FormMouseUp(QWidget*, TMouseButton, TShiftState, int, int) {}

void TForm1::ButtonMouseMove(ButtonId id)
{
    button(id).mouseMove();
    // Back and Next touch, so moving from one to the other crosses no background.
    if (id == Back)
        button(Next).reset();
    else if (id == Next)
        button(Back).reset();
}

void TForm1::ButtonMouseDown(ButtonId id)
{
    button(id).mouseDown();
}

void TForm1::ButtonMouseUp(ButtonId id)
{
    button(id).mouseUp();
}

void TForm1::btnBackGrayMouseMove()
{
    button(Next).reset();
}

void TForm1::btnNextGrayMouseMove()
{
    button(Back).reset();
}

StampTemplates TForm1::templates() const
{
    // The initialisers are matched by position, so their order must follow the fields of
    // StampTemplates.
    return StampTemplates{imgBorder->picture(), imgRamp->picture(), imgBorderB->picture(),
                          imgBorderB2->picture(), imgBorderW->picture()};
}

void TForm1::showStep(int step)
{
    // Read before anything is hidden, since Qt moves the focus away from a widget that is being
    // hidden.
    QWidget* const focusBefore = focusWidget();
    const bool bleed = m_stampKind == StampKind::Bleed;
    // What each step shows; every other component the wizard switches is hidden.
    const std::vector<QWidget*> shown[] = {
        {text1, ImageChoose, btnBackGray, ImageNext, btnBottomOff},
        {text2, bleedRb, BorderRb, bleed ? dot1 : dot2, ImageBack, ImageNext, btnBottomOff, Image2},
        {text3, imgSize, imgColor, imgCaption, imgFont, Edit1, editBorder, ComboBox1, ColorBox1,
         ScrollBar1, Label1, ImageBack, btnNextGray, ImageBottom, ImagePrint, Image2},
    };
    QWidget* const switched[] = {
        text1,     text2,      text3,       ImageChoose, bleedRb,     BorderRb,    dot1,
        dot2,      ImageBack,  btnBackGray, ImageNext,   btnNextGray, ImageBottom, btnBottomOff,
        imgSize,   imgColor,   imgCaption,  imgFont,     Edit1,       editBorder,  ComboBox1,
        ColorBox1, ScrollBar1, Label1,      Image2,      ImagePrint};
    // step is used as an index unchecked, so callers must pass 0, 1 or 2.
    const std::vector<QWidget*>& visible = shown[step];
    for (QWidget* component : switched)
        component->setVisible(std::find(visible.begin(), visible.end(), component) !=
                              visible.end());
    // Set before the two calls below, because keepKeyboardInStep reads it to pick the control to
    // focus and to enable Up and Down.
    WizardStep = step;
    showCaptionNotes();
    keepKeyboardInStep(focusBefore);
    qCDebug(lcWindow) << "step" << step << "kind" << (m_stampKind ? int(*m_stampKind) : -1);
}

void TForm1::composeKindPreview()
{
    StampComposer::ComposePreview(Image2->Bitmap(), m_stampKind.value_or(StampKind::WhiteBorder),
                                  ImageBorder->picture(), Image->picture(), templates());
    Image2->Invalidate();
}

void TForm1::selectKind(StampKind kind)
{
    m_stampKind = kind;
    const bool bleed = kind == StampKind::Bleed;
    CaptionMarginX = CaptionArea::of(kind).marginX;
    CaptionMarginY = CaptionArea::of(kind).marginY;
    // Set here as well as in showStep, because clicking an option at step 1 changes the kind
    // without changing the step.
    dot1->setVisible(bleed);
    dot2->setVisible(!bleed);
    showKindChecks();
    composeKindPreview();
}

void TForm1::bleedRbClick()
{
    selectKind(StampKind::Bleed);
}

void TForm1::BorderRbClick()
{
    selectKind(StampKind::WhiteBorder);
}

void TForm1::ImageNextClick()
{
    // Step 2 is the last; going on from it would index past the end of showStep's table.
    if (m_loading || WizardStep == 2)
        return;
    // Entering step 1 always starts from the white-border stamp.
    if (WizardStep == 0)
        selectKind(StampKind::WhiteBorder);
    showStep(WizardStep + 1);
}

void TForm1::ImageBackClick()
{
    if (m_loading)
        return;
    // From step 2 the kind and its preview stay; from step 1 (or step 0 again) the wizard starts
    // over.
    if (WizardStep == 2)
        showStep(1);
    else
        returnToStepZero();
}

void TForm1::returnToStepZero()
{
    // Cleared before showStep, which then unchecks both options through keepKeyboardInStep.
    m_stampKind.reset();
    m_hasPicture = false;
    showStep(0);
    // The fitted photo is discarded: the next stamp needs a new picture.
    fillWhite(Image2->Bitmap());
    fillWhite(Image->Bitmap());
    fillWhite(ImageBorder->Bitmap());
    Image2->Invalidate();
}

void TForm1::ImageHelpClick()
{
    const QStringList folders =
        HelpDocuments::folders(QDir::currentPath(), QCoreApplication::applicationDirPath());
    const QString document = HelpDocuments::locate(WizardStep, folders, ProgramLanguage::current());
    qCInfo(lcWindow) << "help for step" << WizardStep << "found at" << document;
    if (document.isEmpty())
        throw AppError::helpNotFound(HelpDocuments::fileName(WizardStep), folders);
    // The desktop says only after a moment that no program took the document.
    m_services.documents.open(document, [form = QPointer<TForm1>(this), document] {
        // This may run after the handler has returned, outside any guard that surrounded it. So it
        // first checks that the window still exists, then throws inside a guard of its own.
        if (form)
            form->guarded([&] { throw AppError::helpNotOpened(document); });
    });
}

} // namespace quoralis
