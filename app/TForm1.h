#pragma once

#include "app/PictureButton.h"
#include "caption/CaptionDrag.h"
#include "caption/CaptionState.h"
#include "convert/PictureLoader.h"
#include "platform/BackgroundWorker.h"
#include "platform/DesktopServices.h"
#include "platform/MouseTypes.h"
#include "platform/TColorDialog.h"
#include "platform/TFileDialog.h"
#include "platform/TForm.h"
#include "raster/StampKind.h"

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QShortcut;

namespace quoralis {

class FocusMark;
class Notice;
class TColorCombo;
class TEdit;
class TFontComboBox;
class TImage;
class TLabel;
class TRxSlider;
class TShape;
class WindowMenu;
struct CaptionArea;
struct StampTemplates;

// The program's one window: a three-step wizard that turns a photo into a stamp. Its handlers read
// the components, call the picture and caption logic, and set the components.
class TForm1 : public TForm {
    Q_OBJECT
public:
    // Reads a chosen picture and fits it to the stamp, on a worker thread.
    using PictureLoad = std::function<FittedPicture(const QString& path, const StopRequest& stop)>;

    explicit TForm1(
        DesktopServices& services,
        PictureLoad load = [](const QString& path, const StopRequest& stop) {
            return PictureLoader::load(path, stop);
        });
    ~TForm1() override;

    static constexpr int clientWidth = 760;
    static constexpr int clientHeight = 581;
    static constexpr TColor windowColor = makeColor(225, 232, 223);

    // Components that are seen, in stacking order.
    TImage* Shape1;      // the dark panel behind the preview
    TImage* imgTop;      // the product logo
    TImage* ImageBottom; // the Make button (step 2)
    TImage* ImageBack;
    TImage* ImageChoose; // the Choose button (step 0)
    TImage* ImageNext;
    TImage* ImageCancel;
    TImage* text1;      // step 0's instruction
    TImage* text2;      // step 1's instruction
    TImage* bleedRb;    // step 1's option for the bleed stamp
    TImage* BorderRb;   // step 1's option for the white-border stamp
    TImage* dot2;       // the selection mark of the white-border option
    TImage* dot1;       // the selection mark of the bleed option
    TImage* text3;      // step 2's instruction
    TShape* editBorder; // the white field behind the caption box
    TImage* imgSize;    // the labels of step 2's controls
    TImage* imgColor;
    TImage* imgCaption;
    TImage* imgFont;
    TImage* ImageHelp;
    TImage* btnBackGray;   // Back, inactive (step 0)
    TImage* btnNextGray;   // Next, inactive (step 2)
    TImage* btnBottomOff;  // Make, inactive (steps 0 and 1)
    TImage* Image2;        // the preview: the 580 × 330 stamp canvas shown at half size
    TLabel* Label1;        // the caption over the preview
    TImage* imgLoading;    // shown while a picture loads
    TEdit* Edit1;          // the caption's text
    TRxSlider* ScrollBar1; // the caption's size
    TColorCombo* ColorBox1;
    TFontComboBox* ComboBox1; // the caption's font
    // Notes shown while the caption leaves off part of the box's text, or the slider's size.
    QLabel* captionNote = nullptr;
    QLabel* sizeNote = nullptr;
    Notice* savedNotice = nullptr; // at step 0 after a save: where the stamp went
    TImage* ImagePrint;            // the Print button (step 2), in a place of its own

    // Hidden holders of the picture buttons' pictures: normal, hover, pressed.
    TImage *btnHelp, *btnHelpOn, *btnHelpClick;
    TImage *btnBack, *btnBackOn, *btnBackClick;
    TImage *btnNext, *btnNextOn, *btnNextClick;
    TImage *btnCancel, *btnCancelOn, *btnCancelClick;
    TImage *btnBottom, *btnBottomOn, *btnBottomClick;
    TImage *btnChoose, *btnChooseOn, *btnChooseClick;
    TImage *btnPrint, *btnPrintOn, *btnPrintClick;

    // Bitmaps beyond the window's outline, never seen. The five stamp templates:
    TImage* imgBorder;   // the white-border preview's frame
    TImage* imgRamp;     // the white-border output's frame, and the bleed output's mask
    TImage* imgBorderB;  // the bleed preview's mask
    TImage* imgBorderB2; // the bleed preview's surround
    TImage* imgBorderW;  // the bleed output's surround
    // The chosen picture fitted to the whole stamp (the bleed stamp's photo) and to the inset
    // (the white-border stamp's photo). The picture itself is held only while it is fitted.
    TImage* ImageBorder;
    TImage* Image;

    TFileDialog OpenPictureDialog1;
    TFileDialog SavePictureDialog1;
    TColorDialog colorDlg;

    // The wizard's step: 0 choose the picture, 1 choose the kind of stamp, 2 caption and Make.
    int WizardStep = 0;
    // The caption's keep-out margins inside the preview, set with the kind of stamp.
    int CaptionMarginX = 0;
    int CaptionMarginY = 0;
    // Set by a completed load: the next move with the left button held does not drag the window.
    bool SkipNextDrag = false;
    // Where the last press on a drag surface was, in that surface's coordinates.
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
    // Prints sheets of the stamp as Make would save it now, through the print dialog.
    void ImagePrintClick();
    void btnBackGrayMouseMove();
    void btnNextGrayMouseMove();
    // Alt+arrow moves the caption by a pixel, Alt+Shift+arrow by ten; whether the key was used.
    bool Edit1KeyDown(int key, TShiftState shift);

    // Escape: ends the program at once when nothing would be lost (step 0 without a picture),
    // else only once the user confirms; the Cancel button always ends it at once.
    void EscapeShortcut();
    // The window's menu (Minimise, Move where the compositor moves windows, Close as Cancel), as
    // a right press on the window's background opens it.
    void showWindowMenu(QPoint globalPosition);

    // Loads a picture as Choose does (busy indication, errors shown), from a file dropped on the
    // window or named on the command line. The wizard stays at its step, and the preview shows
    // the picture as that step shows it.
    void openPictureFile(const QString& path);

    // The picture buttons, in the order the reset visits them.
    enum ButtonId { Help, Back, Next, Cancel, Make, Choose, Print };
    PictureButton& button(ButtonId id) { return *m_buttons[id]; }
    void ButtonMouseMove(ButtonId id);
    void ButtonMouseDown(ButtonId id);
    void ButtonMouseUp(ButtonId id);

    // A keyboard shortcut for a picture button or an option: clicks it, as the mouse would, if it
    // is shown at this step.
    void ShortcutClick(TImage* target);
    const FocusMark& focusMark() const { return *m_focusMark; }

    // The kind of stamp chosen at step 1; none at step 0.
    std::optional<StampKind> stampKind() const { return m_stampKind; }
    const CaptionState& caption() const { return m_caption; }
    bool loading() const { return m_loading; }

    // Unless a picture is loading already, shows the busy state and starts loading this one off
    // the window's thread; the working images change once it is fitted, and a failure shows its
    // message and changes nothing.
    void loadPicture(const QString& path);

private:
    void CreateComponents();
    void CreateNotes();
    void BindEvents();
    void BindKeyboard();
    void DescribeComponents();
    void CreatePrinting();
    void bindDragSurface(QWidget* surface);
    TImage* newImage(const QString& name, int left, int top, int width, int height, bool visible);
    TImage* newHolder(const QString& name);

    // Runs a handler at the boundary where the program's errors are shown to the user.
    void guarded(const std::function<void()>& handler);

    // Shows exactly the components of a step and makes it the current one.
    void showStep(int step);
    // After a step change: the options tell which kind is chosen, and a focus that was on a
    // component the step hid moves to the step's first control.
    void keepKeyboardInStep(QWidget* focusBefore);
    void showKindChecks();
    void selectKind(StampKind kind);
    void composeKindPreview();
    // Back to step 0: no kind, the fitted photo discarded; the caption stays.
    void returnToStepZero();
    void showCaption();
    // The caption box's text that the caption leaves off muted, and the notes that say so.
    void showCaptionNotes();
    void announceSaved(const QString& path);
    CaptionArea captionArea() const;
    StampTemplates templates() const;
    // The stamp exactly as Make would save it at this moment.
    TBitmap stampAsMade() const;
    void pictureLoaded(const FittedPicture& fitted);
    void pictureFailed(const std::exception_ptr& error);
    void endBusy();
    // Stops a load under way, waiting for its thread only briefly: a decode that cannot be
    // interrupted is left to finish unseen.
    void stopLoading();
    // Runs a file dialog from the folder last used, remembered across runs; whether a file was
    // chosen.
    bool runFileDialog(TFileDialog& dialog);
    // Whether ending the program now would throw away a picture or a stamp being made.
    bool workWouldBeLost() const;

    DesktopServices& m_services;
    std::array<std::unique_ptr<PictureButton>, 7> m_buttons;
    std::optional<StampKind> m_stampKind;
    CaptionState m_caption;
    CaptionDrag m_captionDrag;
    bool m_loading = false;
    bool m_hasPicture = false; // a picture is fitted for the stamp being made
    WindowMenu* m_windowMenu = nullptr;
    PrintDialogRunner::Choices m_printChoices{2, true}; // a full sheet with crop marks
    FocusMark* m_focusMark = nullptr;
    std::vector<QShortcut*> m_kindShortcuts; // Up and Down, which act only at step 1
    PictureLoad m_load;
    BackgroundWorker m_loads;
};

} // namespace quoralis
