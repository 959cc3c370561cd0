// The window's components with their places, sizes, pictures, settings and events.
#include "app/TForm1.h"

#include "assets/Artwork.h"
#include "caption/TColorCombo.h"
#include "platform/TEdit.h"
#include "platform/TFontComboBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TRxSlider.h"
#include "platform/TShape.h"
#include "raster/StampGeometry.h"

namespace quoralis {

namespace {

// Shared by the text box and the two combo boxes, so that they look alike. A new font is returned
// on each call, and a control's font can be changed without touching the others.
TFont inputFont()
{
    TFont font;
    font.Name = QStringLiteral("Arial Narrow");
    font.Height = -16;
    font.Charset = RUSSIAN_CHARSET;
    return font;
}

// A dialog's filter, "description|patterns|description|patterns...", from descriptions that name
// their patterns as %1.
QString dialogFilter(std::initializer_list<std::pair<QString, QString>> entries)
{
    // Each entry adds two parts, its description with the patterns filled in and then the patterns
    // alone. {"Bitmaps (%1)", "*.bmp"} becomes "Bitmaps (*.bmp)|*.bmp".
    QStringList parts;
    for (const auto& [description, patterns] : entries)
        parts << description.arg(patterns) << patterns;
    // The bar goes only between parts, none at the end. Patterns within one entry are parted by
    // semicolons, so a bar in a description or pattern would split the entry in the wrong place.
    return parts.join(QLatin1Char('|'));
}

} // namespace

// The name serves twice, as the component's name and as the key of its picture in Artwork, so
// renaming a component here also changes which picture it asks for.
TImage* TForm1::newImage(const QString& name, int left, int top, int width, int height,
                         bool visible)
{
    auto* image = new TImage(this, name);
    image->SetBounds(left, top, width, height);
    image->setVisible(visible);
    const QImage picture = Artwork::image(name);
    // A name without artwork is no error: the image keeps its bounds and stays without a picture
    // until one is set or drawn later. The second picture is the same artwork asked for with 2.
    if (!picture.isNull())
        image->SetPicture(TBitmap::fromImage(picture), Artwork::image(name, 2));
    return image;
}

// A holder is a hidden image that only keeps a picture for others to take, such as the normal, On
// and Click pictures of a button. Its place is therefore of no account, and its bounds start
// empty.
TImage* TForm1::newHolder(const QString& name)
{
    auto* holder = newImage(name, 0, 0, 0, 0, false);
    holder->AutoSize = true;
    holder->Invalidate();
    return holder;
}

// The order of creation matters here. Qt puts a newer sibling above the older ones, so backgrounds
// come first and what lies on them later. The holders must exist before their pictures are copied
// and before m_buttons refers to them. Events are left to BindEvents, which needs all these
// components.
void TForm1::CreateComponents()
{
    setWindowTitle(QStringLiteral("Quoralis"));

    // Hands back the image it was given, so that it can wrap newImage in one expression. By then
    // the picture is already set.
    auto autoSized = [](TImage* image) {
        image->AutoSize = true;
        image->Invalidate();
        return image;
    };

    Shape1 = newImage(QStringLiteral("Shape1"), 296, 24, 297, 291, true);
    Shape1->Stretch = true;
    imgTop = newImage(QStringLiteral("imgTop"), 32, 8, 87, 52, true);
    imgTop->Center = imgTop->Proportional = true;
    autoSized(imgTop);
    ImageBottom = newImage(QStringLiteral("ImageBottom"), 456, 320, 180, 129, false);
    ImageBottom->Center = true;
    // Back, Next and the bottom button each have an inactive twin in the same place: btnBackGray,
    // btnNextGray and btnBottomOff. One of each pair is visible at the start: the gray Back, the
    // live Next and the bottom button that is off. Keep the bounds of a pair equal when moving
    // either.
    ImageBack = autoSized(newImage(QStringLiteral("ImageBack"), 128, 341, 82, 33, false));
    ImageChoose = autoSized(newImage(QStringLiteral("ImageChoose"), 32, 283, 163, 33, true));
    ImageNext = autoSized(newImage(QStringLiteral("ImageNext"), 210, 341, 81, 33, true));
    ImageCancel = autoSized(newImage(QStringLiteral("ImageCancel"), 310, 341, 82, 33, true));
    text1 = autoSized(newImage(QStringLiteral("text1"), 32, 88, 222, 16, true));
    // Takes the same place as text1, so the two are not meant to be visible together; text1 is the
    // one shown at the start.
    text2 = autoSized(newImage(QStringLiteral("text2"), 32, 88, 158, 17, false));
    bleedRb = autoSized(newImage(QStringLiteral("bleedRb"), 32, 160, 209, 24, false));
    BorderRb = autoSized(newImage(QStringLiteral("BorderRb"), 32, 200, 209, 24, false));
    // The dots lie on the right end of the option pictures and are created after them to be on
    // top. dot2 belongs to BorderRb (top 208 within 200 to 224), dot1 to bleedRb (top 168 within
    // 160 to 184).
    dot2 = autoSized(newImage(QStringLiteral("dot2"), 224, 208, 10, 9, false));
    dot1 = autoSized(newImage(QStringLiteral("dot1"), 224, 168, 10, 9, false));
    text3 = autoSized(newImage(QStringLiteral("text3"), 32, 72, 225, 34, false));
    editBorder = new TShape(this, QStringLiteral("editBorder"));
    // The frame around Edit1, which is placed inside it: 40 - 32 leaves 8 pixels at the left and
    // right, 125 - 120 leaves 5 above and below. Move both together.
    editBorder->SetBounds(32, 120, 252, 28);
    editBorder->setVisible(false);
    imgSize = autoSized(newImage(QStringLiteral("imgSize"), 224, 176, 13, 135, false));
    // The small captions sit just under their controls. ColorBox1 ends at 264 + 27 = 291 and this
    // one starts at 296; ComboBox1 ends at 203 and imgFont starts at 208.
    imgColor = autoSized(newImage(QStringLiteral("imgColor"), 32, 296, 105, 10, false));
    imgCaption = autoSized(newImage(QStringLiteral("imgCaption"), 32, 152, 82, 10, false));
    imgFont = autoSized(newImage(QStringLiteral("imgFont"), 32, 208, 64, 10, false));
    ImageHelp = newImage(QStringLiteral("ImageHelp"), 29, 341, 82, 33, true);
    btnBackGray = autoSized(newImage(QStringLiteral("btnBackGray"), 128, 341, 82, 33, true));
    btnNextGray = autoSized(newImage(QStringLiteral("btnNextGray"), 210, 341, 81, 33, false));
    btnBottomOff = newImage(QStringLiteral("btnBottomOff"), 456, 320, 180, 129, true);
    btnBottomOff->Center = true;
    // The preview lies inside Shape1, from 300 to 590 across where Shape1 runs from 296 to 593. It
    // stays hidden until pictureLoaded has drawn the stamp into it.
    Image2 = newImage(QStringLiteral("Image2"), 300, 82, 290, 165, false);
    Image2->Center = Image2->Proportional = true;

    Label1 = new TLabel(this, QStringLiteral("Label1"));
    // The state must be set before showCaption. Edit1 is given the text of the same starting state
    // further down, so the box and the caption agree from the first.
    m_caption = CaptionState::atStart();
    showCaption();
    Label1->setVisible(false);

    // Shown by loadPicture and hidden by endBusy. It is created after Image2, whose area it
    // overlaps, so it appears over an earlier preview while the next picture loads.
    imgLoading = newImage(QStringLiteral("imgLoading"), 344, 112, 200, 100, false);
    imgLoading->Center = imgLoading->Proportional = true;
    autoSized(imgLoading);

    // The picture holders, then the bitmaps that lie beyond the outline and are never seen.
    for (auto [holder, name] : {std::pair{&btnHelp, "btnHelp"},
                                {&btnHelpOn, "btnHelpOn"},
                                {&btnHelpClick, "btnHelpClick"},
                                {&btnBack, "btnBack"},
                                {&btnBackOn, "btnBackOn"},
                                {&btnBackClick, "btnBackClick"},
                                {&btnNext, "btnNext"},
                                {&btnNextOn, "btnNextOn"},
                                {&btnNextClick, "btnNextClick"},
                                {&btnCancel, "btnCancel"},
                                {&btnCancelOn, "btnCancelOn"},
                                {&btnCancelClick, "btnCancelClick"},
                                {&btnBottom, "btnBottom"},
                                {&btnBottomOn, "btnBottomOn"},
                                {&btnBottomClick, "btnBottomClick"},
                                {&btnChoose, "btnChoose"},
                                {&btnChooseOn, "btnChooseOn"},
                                {&btnChooseClick, "btnChooseClick"}})
        *holder = newHolder(QString::fromLatin1(name));
    // Stacks the images in one column: each is 55 high and the next starts 58 lower, at 0, 58, 116
    // and so on, which leaves a gap of 3.
    int offscreenTop = 0;
    auto offscreen = [&](const QString& name) {
        auto* image = newImage(name, clientWidth - 100, offscreenTop, 94, 55, true);
        image->Center = image->Proportional = true;
        offscreenTop += 58;
        return image;
    };
    imgBorder = offscreen(QStringLiteral("imgBorder"));
    imgRamp = offscreen(QStringLiteral("imgRamp"));
    imgBorderB = offscreen(QStringLiteral("imgBorderB"));
    imgBorderB2 = offscreen(QStringLiteral("imgBorderB2"));
    imgBorderW = offscreen(QStringLiteral("imgBorderW"));
    ImageBorder = offscreen(QStringLiteral("ImageBorder"));
    Image = offscreen(QStringLiteral("Image"));
    // Before any picture is loaded the fitted images are white surfaces of their sizes.
    ImageBorder->SetPicture(TBitmap(stampWidth, stampHeight));
    // pictureLoaded replaces both surfaces with the fitted pictures.
    Image->SetPicture(TBitmap(insetWidth, insetHeight));

    // The visible buttons start with copies of their normal pictures.
    ImageHelp->AssignPicture(*btnHelp);
    // Hidden buttons get their pictures too, so that showing one later needs no further setup.
    ImageBack->AssignPicture(*btnBack);
    ImageNext->AssignPicture(*btnNext);
    ImageCancel->AssignPicture(*btnCancel);
    ImageBottom->AssignPicture(*btnBottom);
    ImageChoose->AssignPicture(*btnChoose);

    // The four input controls are windows of their own, above every picture.
    Edit1 = new TEdit(this, QStringLiteral("Edit1"));
    Edit1->setGeometry(40, 125, 236, 18);
    Edit1->SetFont(inputFont());
    // Edit1Change is not bound yet, so setting the starting text does not run it.
    Edit1->SetText(CaptionState::atStart().text);
    Edit1->setVisible(false);
    ScrollBar1 = new TRxSlider(this, QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(240, 168, 25, 152);
    const QString thumb = QStringLiteral("ImageVThumb"), ruler = QStringLiteral("ImageVRuler");
    // The thumb comes before the ruler, first in the plain pictures and then in those asked for
    // with 2.
    ScrollBar1->SetPictures(Artwork::image(thumb), Artwork::image(ruler), Artwork::image(thumb, 2),
                            Artwork::image(ruler, 2));
    ScrollBar1->setVisible(false);
    ColorBox1 = new TColorCombo(this, QStringLiteral("ColorBox1"));
    ColorBox1->setGeometry(32, 264, 153, 27);
    ColorBox1->SetFont(inputFont());
    ColorBox1->SetItemHeight(21);
    ColorBox1->FillPaletteItems();
    ColorBox1->setVisible(false);
    ComboBox1 = new TFontComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(32, 176, 153, 27);
    ComboBox1->SetFont(inputFont());
    ComboBox1->setVisible(false);
    // Qt sets the tab order pair by pair, so each call must start where the one before ended.
    // CreatePrinting carries the chain on from ComboBox1.
    setTabOrder(Edit1, ScrollBar1);
    setTabOrder(ScrollBar1, ColorBox1);
    setTabOrder(ColorBox1, ComboBox1);
    for (QWidget* input : std::initializer_list<QWidget*>{Edit1, ScrollBar1, ColorBox1, ComboBox1})
        input->raise();

    // The position in this list is the button's ButtonId, so the order must follow that type. The
    // assignment replaces the whole contents, which is why CreatePrinting, storing its own button
    // at m_buttons[Print], has to run afterwards.
    m_buttons = {
        std::make_unique<PictureButton>(*ImageHelp, *btnHelp, *btnHelpOn, *btnHelpClick),
        std::make_unique<PictureButton>(*ImageBack, *btnBack, *btnBackOn, *btnBackClick),
        std::make_unique<PictureButton>(*ImageNext, *btnNext, *btnNextOn, *btnNextClick),
        std::make_unique<PictureButton>(*ImageCancel, *btnCancel, *btnCancelOn, *btnCancelClick),
        std::make_unique<PictureButton>(*ImageBottom, *btnBottom, *btnBottomOn, *btnBottomClick),
        std::make_unique<PictureButton>(*ImageChoose, *btnChoose, *btnChooseOn, *btnChooseClick),
    };

    // The first entry gathers the patterns of all the entries below it; a new format has to be
    // added in both places. The translated texts must keep %1, where the patterns go.
    OpenPictureDialog1.Filter = dialogFilter({
        {tr("All (%1)"), QStringLiteral("*.jpg;*.jpeg;*.bmp;*.heic;*.heif;*.avif;*.png;*.webp;"
                                        "*.tif;*.tiff")},
        {tr("JPEG Image File (%1)"), QStringLiteral("*.jpg;*.jpeg")},
        {tr("Bitmaps (%1)"), QStringLiteral("*.bmp")},
        {tr("HEIF Image File (%1)"), QStringLiteral("*.heic;*.heif")},
        {tr("AVIF Image File (%1)"), QStringLiteral("*.avif")},
        {tr("PNG Image File (%1)"), QStringLiteral("*.png")},
        {tr("WebP Image File (%1)"), QStringLiteral("*.webp")},
        {tr("TIFF Image File (%1)"), QStringLiteral("*.tif;*.tiff")},
    });
    OpenPictureDialog1.Options = {ofPathMustExist, ofFileMustExist, ofEnableSizing,
                                  ofForceShowHidden};
    //: The title of the dialog that saves the stamp.
    SavePictureDialog1.Title = tr("Save your mark");
    SavePictureDialog1.DefaultExt = QStringLiteral(".jpg");
    // There is no entry for all formats here: each one names a single format to save in.
    SavePictureDialog1.Filter = dialogFilter({
        {tr("JPEG Image File (%1)"), QStringLiteral("*.jpg")},
        {tr("PNG Image File (%1)"), QStringLiteral("*.png")},
        {tr("TIFF Image File (%1)"), QStringLiteral("*.tif;*.tiff")},
    });
    SavePictureDialog1.Options = {ofOverwritePrompt, ofHideReadOnly, ofPathMustExist,
                                  ofEnableSizing};
}

// Passes the surface's mouse events on to the form's own handlers, together with the widget they
// came from.
void TForm1::bindDragSurface(QWidget* surface)
{
    // Null for the form itself, which is not a TControl; the events are then set on the form. A
    // null surface would end there too, so the components must exist before this is called.
    auto* control = qobject_cast<TControl*>(surface);
    auto down = [this](QWidget* s, TMouseButton b, TShiftState sh, int x, int y) {
        FormMouseDown(s, b, sh, x, y);
    };
    auto move = [this](QWidget* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    auto up = [this](QWidget* s, TMouseButton b, TShiftState sh, int x, int y) {
        FormMouseUp(s, b, sh, x, y);
    };
    if (control) {
        control->OnMouseDown = down;
        control->OnMouseMove = move;
        control->OnMouseUp = up;
    } else {
        OnMouseDown = down;
        OnMouseMove = move;
        OnMouseUp = up;
    }
}

void TForm1::BindEvents()
{
    // Pictures that act as buttons or options are left out, since they have handlers of their own.
    // A new background picture must be added here, or presses on it do not reach the form's
    // handlers.
    for (QWidget* surface : std::initializer_list<QWidget*>{
             this, Shape1, imgTop, text1, text2, text3, imgSize, imgColor, imgCaption, imgFont,
             btnBottomOff, Image2, imgBorder, imgBorderB, imgBorderB2})
        bindDragSurface(surface);
    OnClose = [this](QWidget*) { FormClose(); };

    const std::pair<TImage*, ButtonId> buttons[] = {{ImageHelp, Help},   {ImageBack, Back},
                                                    {ImageNext, Next},   {ImageCancel, Cancel},
                                                    {ImageBottom, Make}, {ImageChoose, Choose}};
    for (auto [image, id] : buttons) {
        // The id is copied into each handler, because the handlers outlive the loop and its
        // variables.
        image->OnMouseMove = [this, id = id](QWidget*, TShiftState, int, int) {
            ButtonMouseMove(id);
        };
        image->OnMouseDown = [this, id = id](QWidget*, TMouseButton, TShiftState, int, int) {
            ButtonMouseDown(id);
        };
        image->OnMouseUp = [this, id = id](QWidget*, TMouseButton, TShiftState, int, int) {
            ButtonMouseUp(id);
        };
    }
    // Turns a member function without parameters into a handler that takes the sender, and runs it
    // inside guarded, so that an exception thrown by a click or a change is dealt with there.
    auto click = [this](void (TForm1::*handler)()) {
        return [this, handler](QWidget*) { guarded([this, handler] { (this->*handler)(); }); };
    };
    ImageHelp->OnClick = click(&TForm1::ImageHelpClick);
    ImageBack->OnClick = click(&TForm1::ImageBackClick);
    ImageNext->OnClick = click(&TForm1::ImageNextClick);
    ImageCancel->OnClick = click(&TForm1::ImageCancelClick);
    // The handler bears the name of a holder, but the click comes from ImageBottom, the image on
    // screen.
    ImageBottom->OnClick = click(&TForm1::btnBottomOnClick);
    ImageChoose->OnClick = click(&TForm1::ImageChooseClick);
    bleedRb->OnClick = click(&TForm1::bleedRbClick);
    BorderRb->OnClick = click(&TForm1::BorderRbClick);
    btnBackGray->OnMouseMove = [this](QWidget*, TShiftState, int, int) { btnBackGrayMouseMove(); };
    btnNextGray->OnMouseMove = [this](QWidget*, TShiftState, int, int) { btnNextGrayMouseMove(); };

    Edit1->OnChange = click(&TForm1::Edit1Change);
    ScrollBar1->OnChange = click(&TForm1::ScrollBar1Change);
    ComboBox1->OnChange = click(&TForm1::ComboBox1Change);
    ColorBox1->OnChange = click(&TForm1::ColorBox1Change);
    // The label needs the position of the press and of each move, which click would drop, so it is
    // bound directly and does not run through guarded here.
    Label1->OnMouseDown = [this](QWidget*, TMouseButton, TShiftState, int x, int y) {
        Label1MouseDown(x, y);
    };
    Label1->OnMouseMove = [this](QWidget*, TShiftState, int x, int y) { Label1MouseMove(x, y); };
}

} // namespace quoralis
