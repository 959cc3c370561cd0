#include "app/TForm1.h"

#include "app/HelpDocuments.h"
#include "assets/Artwork.h"
#include "caption/CaptionArea.h"
#include "caption/CaptionFitter.h"
#include "caption/PaletteColors.h"
#include "caption/TColorCombo.h"
#include "convert/PictureLoader.h"
#include "export/CaptionRenderer.h"
#include "export/StampFile.h"
#include "platform/RoundRectRegion.h"
#include "platform/TEdit.h"
#include "platform/TFontComboBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TRxSlider.h"
#include "platform/TShape.h"
#include "raster/AppError.h"
#include "raster/StampComposer.h"
#include "raster/StampFitter.h"
#include "raster/StampGeometry.h"

#include <QApplication>
#include <QDir>

namespace quoralis {

namespace {

void setComponentsVisible(std::initializer_list<QWidget*> components, bool visible)
{
    for (QWidget* component : components)
        component->setVisible(visible);
}

void fillWhite(TBitmap& bitmap)
{
    TCanvas& canvas = *bitmap.Canvas();
    canvas.CopyMode = WHITENESS;
    canvas.CopyRect(stampRect, canvas, stampRect);
    canvas.CopyMode = SRCCOPY;
}

} // namespace

TForm1::TForm1(DesktopServices& services)
    : TForm(QStringLiteral("Form1"), clientWidth, clientHeight, windowColor),
      OpenPictureDialog1(TFileDialog::Open, services.fileDialogs),
      SavePictureDialog1(TFileDialog::Save, services.fileDialogs), colorDlg(services.colorDialogs),
      m_services(services)
{
    QIcon icon;
    for (const char* name : {"icon", "icon256"})
        icon.addPixmap(QPixmap::fromImage(Artwork::image(QString::fromLatin1(name))));
    setWindowIcon(icon);
    CreateComponents();
    BindEvents();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const AppError& error) {
        m_services.errors.showError(error.message());
    } catch (const std::bad_alloc&) {
        m_services.errors.showError(AppError::outOfMemory().message());
    }
}

void TForm1::FormCreate()
{
    SetWindowRgn(roundRectRegion(0, 0, 607, 387, 50, 50) +
                 roundRectRegion(445, 305, 650, 455, 200, 200));
    ComboBox1->SetFontName(TFontComboBox::resolveFamily(QStringLiteral("Arial")));
    ColorBox1->SelectColor(clBlack);
    Image2->Bitmap().SetHeight(stampHeight);
    Image2->Bitmap().SetWidth(stampWidth);
    Image2->Invalidate();
}

void TForm1::FormClose()
{
    QCoreApplication::exit(0);
}

void TForm1::ImageCancelClick()
{
    QCoreApplication::exit(0);
}

void TForm1::FormMouseDown(QWidget*, TMouseButton, TShiftState, int x, int y)
{
    WindowAnchorX = x;
    WindowAnchorY = y;
}

void TForm1::FormMouseMove(QWidget*, TShiftState, int x, int y)
{
    if (m_services.pointer.leftButtonDown()) {
        if (SkipNextDrag) {
            SkipNextDrag = false;
            return;
        }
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

std::optional<StampKind> TForm1::stampKind() const
{
    const bool ramp = imgRamp->Visible(), border = imgBorder->Visible();
    if (ramp == border)
        return std::nullopt;
    return ramp ? StampKind::WhiteBorder : StampKind::Bleed;
}

StampTemplates TForm1::templates() const
{
    return StampTemplates{imgBorder->bitmap(), imgRamp->bitmap(), imgBorderB->bitmap(),
                          imgBorderB2->bitmap(), imgBorderW->bitmap()};
}

void TForm1::composePreview()
{
    StampComposer::ComposePreview(Image2->Bitmap(), stampKind().value_or(StampKind::WhiteBorder),
                                  ImageBorder->bitmap(), Image->bitmap(), templates());
    Image2->Invalidate();
}

void TForm1::selectKind(StampKind kind)
{
    const bool bleed = kind == StampKind::Bleed;
    CaptionMarginX = bleed ? 3 : 9;
    CaptionMarginY = bleed ? 1 : 6;
    dot1->setVisible(bleed);
    dot2->setVisible(!bleed);
    imgRamp->setVisible(!bleed);
    imgBorder->setVisible(bleed);
    composePreview();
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
    if (m_loading || WizardStep >= 2)
        return;
    ++WizardStep;
    if (WizardStep == 1) {
        setComponentsVisible({text1, ImageChoose, dot1, btnBackGray}, false);
        setComponentsVisible({text2, bleedRb, BorderRb, ImageBack}, true);
        selectKind(StampKind::WhiteBorder);
        Image2->setVisible(true);
        return;
    }
    setComponentsVisible({text3, imgSize, imgColor, imgCaption, imgFont, Edit1, editBorder,
                          ComboBox1, ColorBox1, ScrollBar1, Label1, ImageBottom, btnNextGray},
                         true);
    setComponentsVisible({text2, bleedRb, BorderRb, dot1, dot2, btnBottomOff, ImageNext}, false);
}

void TForm1::ImageBackClick()
{
    if (m_loading)
        return;
    --WizardStep;
    if (WizardStep == 1) {
        setComponentsVisible({text2, bleedRb, BorderRb, btnBottomOff, ImageNext}, true);
        dot1->setVisible(imgBorder->Visible());
        dot2->setVisible(imgRamp->Visible());
        setComponentsVisible({text1, ImageChoose, text3, imgSize, imgColor, imgCaption, imgFont,
                              Edit1, editBorder, ComboBox1, ColorBox1, ScrollBar1, Label1,
                              ImageBottom, btnNextGray},
                             false);
        return;
    }
    resetToStepZero();
}

void TForm1::resetToStepZero()
{
    setComponentsVisible({text1, ImageChoose, btnBackGray}, true);
    setComponentsVisible({text3, Image2, imgSize, imgColor, imgCaption, imgFont, Edit1, editBorder,
                          ComboBox1, ColorBox1, ScrollBar1, text2, bleedRb, BorderRb, dot1, dot2,
                          ImageBack, imgRamp, imgBorder},
                         false);
    // The fitted photo is discarded: the next stamp needs a new picture.
    fillWhite(Image2->Bitmap());
    fillWhite(Image->Bitmap());
    fillWhite(ImageBorder->Bitmap());
    Image2->Invalidate();
    WizardStep = 0;
}

void TForm1::ImageHelpClick()
{
    const QString document = HelpDocuments::locate(WizardStep, QDir::currentPath(),
                                                   QCoreApplication::applicationDirPath());
    if (!document.isEmpty())
        m_services.documents.open(document);
}

void TForm1::letEventsRun()
{
    m_services.events.processMessages();
}

void TForm1::ImageChooseClick()
{
    // While a picture loads, a second Choose, Next and Back wait for it to finish.
    if (m_loading || !OpenPictureDialog1.Execute())
        return;
    m_loading = true;
    setCursor(Qt::WaitCursor);
    imgLoading->setVisible(true);
    imgLoading->repaint();
    letEventsRun();
    struct BusyEnd {
        TForm1* form;
        ~BusyEnd()
        {
            form->imgLoading->setVisible(false);
            form->unsetCursor();
            form->m_loading = false;
        }
    } busyEnd{this};
    loadPicture(OpenPictureDialog1.FileName);
}

void TForm1::loadPicture(const QString& path)
{
    const TBitmap picture = PictureLoader::load(path);
    // Fit into copies so that the working images change only once the fit is complete.
    TBitmap stamp = ImageBorder->bitmap();
    TBitmap inset = Image->bitmap();
    StampFitter::fit(picture, stamp, inset, [this] { letEventsRun(); });
    ImageBorder->SetPicture(stamp);
    Image->SetPicture(inset);
    TCanvas& preview = *Image2->Bitmap().Canvas();
    preview.CopyMode = SRCCOPY;
    preview.CopyRect(stampRect, *stamp.Canvas(), stampRect);
    Image2->Invalidate();
    Image2->setVisible(true);
    SkipNextDrag = true;
}

CaptionArea TForm1::captionArea() const
{
    return CaptionArea{Image2->Left(),   Image2->Top(),  Image2->Width(),
                       Image2->Height(), CaptionMarginX, CaptionMarginY};
}

void TForm1::showCaption()
{
    Label1->SetFont(m_caption.font);
    Label1->SetCaption(m_caption.text);
    Label1->move(m_caption.left, m_caption.top);
}

void TForm1::Edit1Change()
{
    CaptionFitter::editChanged(m_caption, Edit1->Text(), ScrollBar1->Value(), captionArea());
    showCaption();
    Label1->setVisible(true);
}

void TForm1::ScrollBar1Change()
{
    CaptionFitter::sizeChanged(m_caption, Edit1->Text(), ScrollBar1->Value(), captionArea());
    showCaption();
    Label1->setVisible(true);
}

void TForm1::ComboBox1Change()
{
    CaptionFitter::fontChanged(m_caption, ComboBox1->FontName(), ScrollBar1->Value(),
                               captionArea());
    showCaption();
    Label1->setVisible(text3->Visible());
}

void TForm1::Label1MouseDown(int x, int y)
{
    m_captionDrag.mouseDown(x, y);
}

void TForm1::Label1MouseMove(int x, int y)
{
    m_captionDrag.mouseMove(m_caption, x, y, m_services.pointer.leftButtonDown(), captionArea());
    showCaption();
}

void TForm1::ColorBox1Change()
{
    const int index = ColorBox1->ItemIndex();
    if (index == customColorIndex && colorDlg.Execute()) {
        PaletteColors()[customColorIndex] = colorDlg.Color;
        ColorBox1->update();
    }
    if (index >= 0 && index < paletteSize) {
        m_caption.font.Color = PaletteColors()[size_t(index)];
        showCaption();
    }
}

void TForm1::btnBottomOnClick()
{
    if (!SavePictureDialog1.Execute())
        return;
    TBitmap& stamp = Image2->Bitmap();
    const StampKind kind = imgRamp->Visible() ? StampKind::WhiteBorder : StampKind::Bleed;
    StampComposer::ComposeOutput(stamp, kind, ImageBorder->bitmap(), Image->bitmap(), templates());
    CaptionRenderer::render(stamp, m_caption.text, m_caption.font, m_caption.box(),
                            TSize{m_caption.left - Image2->Left(), m_caption.top - Image2->Top()});
    Image2->Invalidate();
    StampFile::save(stamp, SavePictureDialog1.FileName);
    ImageBackClick();
    ImageBackClick();
    ImageBackClick();
}

} // namespace quoralis
