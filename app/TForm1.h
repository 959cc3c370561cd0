#pragma once

#include "app/PictureButton.h"
#include "caption/CaptionDrag.h"
#include "caption/CaptionState.h"
#include "platform/DesktopServices.h"
#include "platform/MouseTypes.h"
#include "platform/TColorDialog.h"
#include "platform/TFileDialog.h"
#include "platform/TForm.h"
#include "raster/StampKind.h"

#include <array>
#include <functional>
#include <optional>

namespace quoralis {

class TColorCombo;
class TEdit;
class TFontComboBox;
class TImage;
class TLabel;
class TRxSlider;
class TShape;
struct CaptionArea;
struct StampTemplates;

// The program's one window: a three-step wizard that turns a photo into a stamp. Its handlers read
// the components, call the picture and caption logic, and set the components.
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(DesktopServices& services);
    ~TForm1() override;

    static constexpr int clientWidth = 760;
    static constexpr int clientHeight = 581;
    static constexpr TColor windowColor = makeColor(225, 232, 223);

    // Components that are seen, in stacking order.
    TImage* Shape1;
    TImage* imgTop;
    TImage* ImageBottom;
    TImage* ImageBack;
    TImage* ImageChoose;
    TImage* ImageNext;
    TImage* ImageCancel;
    TImage* text1;
    TImage* text2;
    TImage* bleedRb;
    TImage* BorderRb;
    TImage* dot2;
    TImage* dot1;
    TImage* text3;
    TShape* editBorder;
    TImage* imgSize;
    TImage* imgColor;
    TImage* imgCaption;
    TImage* imgFont;
    TImage* ImageHelp;
    TImage* btnBackGray;
    TImage* btnNextGray;
    TImage* btnBottomOff;
    TImage* Image2;
    TLabel* Label1;
    TImage* imgLoading;
    TEdit* Edit1;
    TRxSlider* ScrollBar1;
    TColorCombo* ColorBox1;
    TFontComboBox* ComboBox1;

    // Hidden holders of the picture buttons' pictures.
    TImage *btnHelp, *btnHelpOn, *btnHelpClick;
    TImage *btnBack, *btnBackOn, *btnBackClick;
    TImage *btnNext, *btnNextOn, *btnNextClick;
    TImage *btnCancel, *btnCancelOn, *btnCancelClick;
    TImage *btnBottom, *btnBottomOn, *btnBottomClick;
    TImage *btnChoose, *btnChooseOn, *btnChooseClick;

    // Bitmaps beyond the window's outline: the templates, and the picture fitted to the stamp and
    // to the inset. The chosen picture itself is held only while it is fitted.
    TImage *imgBorder, *imgRamp, *imgBorderB, *imgBorderB2, *imgBorderW;
    TImage *ImageBorder, *Image;

    TFileDialog OpenPictureDialog1;
    TFileDialog SavePictureDialog1;
    TColorDialog colorDlg;

    // The program-wide state the handlers share.
    int WizardStep = 0;
    int CaptionMarginX = 0;
    int CaptionMarginY = 0;
    bool SkipNextDrag = false;
    int WindowAnchorX = 0;
    int WindowAnchorY = 0;

    // Handlers.
    void FormCreate();
    void FormClose();
    void FormMouseDown(QWidget* sender, TMouseButton button, TShiftState shift, int x, int y);
    void FormMouseMove(QWidget* sender, TShiftState shift, int x, int y);
    void FormMouseUp(QWidget* sender, TMouseButton button, TShiftState shift, int x, int y);
    void ImageCancelClick();
    void ImageNextClick();
    void ImageBackClick();
    void ImageHelpClick();
    void ImageChooseClick();
    void bleedRbClick();
    void BorderRbClick();
    void Edit1Change();
    void ScrollBar1Change();
    void ComboBox1Change();
    void Label1MouseDown(int x, int y);
    void Label1MouseMove(int x, int y);
    void ColorBox1Change();
    void btnBottomOnClick();
    void btnBackGrayMouseMove();
    void btnNextGrayMouseMove();

    // The picture buttons, in the order the reset visits them.
    enum ButtonId { Help, Back, Next, Cancel, Make, Choose };
    PictureButton& button(ButtonId id) { return *m_buttons[id]; }
    void ButtonMouseMove(ButtonId id);
    void ButtonMouseDown(ButtonId id);
    void ButtonMouseUp(ButtonId id);

    // The kind carried by the two templates' visibility; none at step 0.
    std::optional<StampKind> stampKind() const;
    const CaptionState& caption() const { return m_caption; }
    bool loading() const { return m_loading; }

private:
    void CreateComponents();
    void BindEvents();
    void bindDragSurface(QWidget* surface);
    TImage* newImage(const QString& name, int left, int top, int width, int height, bool visible);
    TImage* newHolder(const QString& name);

    // Runs a handler at the boundary where the program's errors are shown to the user.
    void guarded(const std::function<void()>& handler);

    void selectKind(StampKind kind);
    void composePreview();
    void resetToStepZero();
    void showCaption();
    CaptionArea captionArea() const;
    StampTemplates templates() const;
    void letEventsRun();
    void loadPicture(const QString& path);

    DesktopServices& m_services;
    std::array<std::unique_ptr<PictureButton>, 6> m_buttons;
    CaptionState m_caption;
    CaptionDrag m_captionDrag;
    bool m_loading = false;
};

} // namespace quoralis
