// Step 2: the caption's text, font, size, colour and place, and Make.
#include "app/TForm1.h"
#include "caption/CaptionArea.h"
#include "caption/CaptionFitter.h"
#include "caption/PaletteColors.h"
#include "caption/TColorCombo.h"
#include "export/StampFile.h"
#include "export/StampMaker.h"
#include "platform/TEdit.h"
#include "platform/TFontComboBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TRxSlider.h"
#include "raster/Logging.h"
#include "raster/StampComposer.h"
#include "raster/StampGeometry.h"

namespace quoralis {

// Built afresh on each call, in window coordinates, because the margins change with the kind of
// stamp.
CaptionArea TForm1::captionArea() const
{
    return CaptionArea{Image2->Left(),   Image2->Top(),  Image2->Width(),
                       Image2->Height(), CaptionMarginX, CaptionMarginY};
}

// Copies m_caption to Label1, so a handler must change m_caption first and then call this.
// Visibility is left alone: a caller that wants the label shown has to show it.
void TForm1::showCaption()
{
    Label1->SetFont(m_caption.font);
    Label1->SetCaption(m_caption.text);
    Label1->move(m_caption.left, m_caption.top);
    showCaptionNotes();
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
    // A font change at another step updates the caption but must not bring up the label there.
    Label1->setVisible(WizardStep == 2);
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
    // Cancelling the colour dialog leaves the custom entry as it was, and that entry is still
    // applied. An index outside the palette, such as -1, changes nothing.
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

TBitmap TForm1::stampAsMade() const
{
    // The label's place is in window coordinates, while the maker gets an offset from the
    // preview's corner: a caption at (320, 100) over a preview at (300, 82) gives (20, 18). With
    // no kind chosen, the white border is used.
    return StampMaker::make(
        m_stampKind.value_or(StampKind::WhiteBorder), ImageBorder->picture(), Image->picture(),
        StampCaption{m_caption.text, m_caption.font, m_caption.box(),
                     TSize{m_caption.left - Image2->Left(), m_caption.top - Image2->Top()}},
        templates());
}

void TForm1::btnBottomOnClick()
{
    if (!runFileDialog(SavePictureDialog1))
        return;
    // The stamp is made on a surface of its own: the preview changes only once the file is
    // written, so a failed save leaves the window exactly as it was.
    const TBitmap stamp = stampAsMade();
    qCInfo(lcSaving) << "making a" << (m_stampKind == StampKind::Bleed ? "bleed" : "white-border")
                     << "stamp into" << SavePictureDialog1.FileName;
    StampFile::save(stamp, SavePictureDialog1.FileName);
    qCInfo(lcSaving) << "saved";
    // Reached only if the save did not throw. The reset drops the kind and the fitted photo, so
    // making the stamp and logging its kind have to come first.
    returnToStepZero();
    announceSaved(SavePictureDialog1.FileName);
}

} // namespace quoralis
