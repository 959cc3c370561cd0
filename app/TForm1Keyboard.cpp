// The window from the keyboard and for assistive technology: the focus order, the shortcuts, the
// caption moved by keys, and what a screen reader calls each component.
#include "app/TForm1.h"
#include "assets/ArtworkTexts.h"
#include "caption/CaptionNudge.h"
#include "caption/TColorCombo.h"
#include "platform/Accessibility.h"
#include "platform/FocusMark.h"
#include "platform/Notice.h"
#include "platform/TEdit.h"
#include "platform/TFontComboBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TRxSlider.h"
#include "platform/TShape.h"

#include <QPushButton>
#include <QShortcut>

namespace quoralis {

void TForm1::BindKeyboard()
{
    // The caption's controls first, then the pictures in their places on screen, top to bottom
    // and left to right; the hidden ones are passed over.
    QWidget* const order[] = {
        Edit1,      ScrollBar1, ColorBox1, ComboBox1, ImageChoose, savedNotice->actionButton(),
        bleedRb,    BorderRb,   ImageHelp, ImageBack, ImageNext,   ImageCancel,
        ImageBottom};
    for (TImage* picture : {ImageChoose, bleedRb, BorderRb, ImageHelp, ImageBack, ImageNext,
                            ImageCancel, ImageBottom})
        picture->setFocusPolicy(Qt::TabFocus);
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    m_focusMark = new FocusMark(this);
    // The ring follows each control's own outline: the buttons' pills (Back and Next square where
    // they join), Make's oval, and rounded rectangles round the options and the inputs.
    auto picture = [](TImage* image) { return QRectF(image->pictureRect()); };
    for (TImage* pill : {ImageHelp, ImageCancel, ImageChoose})
        m_focusMark->setOutline(pill, FocusOutline::pill(picture(pill)));
    m_focusMark->setOutline(ImageBack, FocusOutline::pill(picture(ImageBack), true, false));
    m_focusMark->setOutline(ImageNext, FocusOutline::pill(picture(ImageNext), false, true));
    m_focusMark->setOutline(ImageBottom, FocusOutline::oval(picture(ImageBottom)));
    for (TImage* option : {bleedRb, BorderRb})
        m_focusMark->setOutline(option, FocusOutline::roundedRect(picture(option)));
    for (QWidget* input : std::initializer_list<QWidget*>{ScrollBar1, ColorBox1, ComboBox1})
        m_focusMark->setOutline(input, FocusOutline::roundedRect(QRectF(input->rect())));

    auto shortcut = [this](const QKeySequence& keys, TImage* target) {
        auto* key = new QShortcut(keys, this);
        connect(key, &QShortcut::activated, this, [this, target] { ShortcutClick(target); });
        return key;
    };
    shortcut(Qt::Key_F1, ImageHelp);
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    connect(escape, &QShortcut::activated, this, [this] { guarded([this] { EscapeShortcut(); }); });
    // The Alt keys follow the words on the buttons, so they are translated with them.
    //: Alt and a letter of the word on the Next button; Next, Back and Choose need three
    //: different letters.
    shortcut(QKeySequence(tr("Alt+N")), ImageNext);
    //: Alt and a letter of the word on the Back button.
    shortcut(QKeySequence(tr("Alt+B")), ImageBack);
    //: Alt and a letter of the words on the Choose button.
    shortcut(QKeySequence(tr("Alt+C")), ImageChoose);
    shortcut(Qt::CTRL | Qt::Key_O, ImageChoose);
    shortcut(Qt::CTRL | Qt::Key_S, ImageBottom);
    // The options lie one above the other. Up and Down belong to the size slider at step 2.
    m_kindShortcuts = {shortcut(Qt::Key_Up, bleedRb), shortcut(Qt::Key_Down, BorderRb)};
    for (QShortcut* key : m_kindShortcuts)
        key->setEnabled(false);

    Edit1->OnKeyDown = [this](QWidget*, int key, TShiftState shift) {
        return Edit1KeyDown(key, shift);
    };
}

void TForm1::ShortcutClick(TImage* target)
{
    if (!target->Visible() || !target->OnClick)
        return;
    // Picking a kind from the keyboard takes the focus along when it was on the other kind.
    QWidget* const focused = focusWidget();
    if ((target == bleedRb || target == BorderRb) && (focused == bleedRb || focused == BorderRb))
        target->setFocus(Qt::ShortcutFocusReason);
    target->OnClick(target);
}

bool TForm1::Edit1KeyDown(int key, TShiftState shift)
{
    if (!(shift & ssAlt) || (shift & ssCtrl))
        return false;
    const int step = (shift & ssShift) ? 10 : 1;
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        return false;
    }
    CaptionNudge::move(m_caption, dx, dy, captionArea());
    showCaption();
    return true;
}

void TForm1::showKindChecks()
{
    bleedRb->SetChecked(m_stampKind == StampKind::Bleed);
    BorderRb->SetChecked(m_stampKind == StampKind::WhiteBorder);
}

void TForm1::keepKeyboardInStep(QWidget* focusBefore)
{
    showKindChecks();
    for (QShortcut* key : m_kindShortcuts)
        key->setEnabled(WizardStep == 1);
    if (!focusBefore || focusBefore->isVisible())
        return;
    QWidget* const first[] = {ImageChoose, m_stampKind == StampKind::Bleed ? bleedRb : BorderRb,
                              Edit1};
    first[WizardStep]->setFocus(Qt::OtherFocusReason);
}

void TForm1::DescribeComponents()
{
    using Word = ArtworkTexts::Word;
    const std::pair<TImage*, Word> buttons[] = {
        {ImageHelp, Word::Help},   {ImageBack, Word::Back},    {btnBackGray, Word::Back},
        {ImageNext, Word::Next},   {btnNextGray, Word::Next},  {ImageCancel, Word::Cancel},
        {ImageBottom, Word::Make}, {btnBottomOff, Word::Make}, {ImageChoose, Word::ChoosePicture},
    };
    for (auto [button, word] : buttons) {
        button->AccessibleRole = QAccessible::PushButton;
        button->setAccessibleName(ArtworkTexts::text(word));
    }
    // The inactive pictures stand in for Back, Next and Make where those are unavailable.
    for (TImage* inactive : {btnBackGray, btnNextGray, btnBottomOff})
        inactive->Inactive = true;
    for (auto [option, word] :
         {std::pair{bleedRb, Word::BleedStamp}, {BorderRb, Word::WhiteBorderStamp}}) {
        option->AccessibleRole = QAccessible::RadioButton;
        option->setAccessibleName(ArtworkTexts::text(word));
    }

    // The pictures of text read as what they say.
    const std::pair<TImage*, QString> texts[] = {
        {text1, ArtworkTexts::text(Word::SelectImage)},
        {text2, ArtworkTexts::text(Word::ChooseKind)},
        {text3, ArtworkTexts::captionInstruction()},
        {imgCaption, ArtworkTexts::text(Word::TypeCaption)},
        {imgFont, ArtworkTexts::text(Word::ChooseFont)},
        {imgColor, ArtworkTexts::text(Word::ChooseColour)},
        {imgSize, ArtworkTexts::text(Word::TypeSize)},
        {imgLoading, ArtworkTexts::text(Word::Loading)},
    };
    for (const auto& [text, name] : texts) {
        text->AccessibleRole = QAccessible::StaticText;
        text->setAccessibleName(name);
    }
    imgTop->setAccessibleName(QStringLiteral("Quoralis"));
    Image2->setAccessibleName(tr("Stamp preview"));

    Edit1->setAccessibleName(tr("Caption"));
    ScrollBar1->setAccessibleName(ArtworkTexts::text(Word::TypeSize));
    ColorBox1->setAccessibleDescription(tr("Caption colour"));
    ComboBox1->setAccessibleDescription(tr("Caption font"));
    setAccessibleLabel(Edit1, imgCaption);
    setAccessibleLabel(ComboBox1, imgFont);
    setAccessibleLabel(ColorBox1, imgColor);
    setAccessibleLabel(ScrollBar1, imgSize);

    // Only part of the look, or never seen.
    for (QWidget* unlisted : std::initializer_list<QWidget*>{
             Shape1,         editBorder,  dot1,        dot2,           btnHelp,   btnHelpOn,
             btnHelpClick,   btnBack,     btnBackOn,   btnBackClick,   btnNext,   btnNextOn,
             btnNextClick,   btnCancel,   btnCancelOn, btnCancelClick, btnBottom, btnBottomOn,
             btnBottomClick, btnChoose,   btnChooseOn, btnChooseClick, imgBorder, imgRamp,
             imgBorderB,     imgBorderB2, imgBorderW,  ImageBorder,    Image})
        hideFromAssistiveTechnology(unlisted);
}

} // namespace quoralis
