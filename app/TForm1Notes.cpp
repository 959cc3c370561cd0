// What the window says without a dialog: the part of the caption box's text and the size that the
// caption leaves off, and where a stamp was saved.
#include "app/TForm1.h"
#include "caption/CaptionLeftOff.h"
#include "platform/Notice.h"
#include "platform/TEdit.h"
#include "platform/TRxSlider.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace quoralis {

namespace {

const QColor leftOffText(150, 150, 150);
const QColor noteText(150, 40, 20);
constexpr std::chrono::seconds savedNoticeLifetime(8);
constexpr int notePixelSize = 11;
constexpr int smallestNotePixelSize = 8;

QLabel* newNote(QWidget* window, const QString& name, const QRect& place)
{
    auto* note = new QLabel(window);
    note->setObjectName(name);
    note->setGeometry(place);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(notePixelSize);
    note->setFont(font);
    QPalette colours = note->palette();
    colours.setColor(QPalette::WindowText, noteText);
    note->setPalette(colours);
    note->hide();
    return note;
}

// A note longer than its place (as some languages say it) is set smaller, and cut short in the
// middle only past the smallest size; screen readers hear it whole as the control's description.
void setNoteText(QLabel* note, const QString& text)
{
    QFont font = note->font();
    for (int size = notePixelSize; size >= smallestNotePixelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= note->width() ||
            size == smallestNotePixelSize)
            break;
    }
    note->setFont(font);
    note->setText(QFontMetrics(font).elidedText(text, Qt::ElideMiddle, note->width()));
}

// Sets a widget's accessible description when it changes; each change is told to screen readers.
void describe(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

void TForm1::CreateNotes()
{
    // Beside the caption box, right of its label; under the size slider.
    captionNote = newNote(this, QStringLiteral("captionNote"), QRect(118, 149, 166, 14));
    sizeNote = newNote(this, QStringLiteral("sizeNote"), QRect(188, 322, 104, 14));
    savedNotice = new Notice(this, QStringLiteral("savedNotice"));
    savedNotice->setGeometry(32, 168, 244, 62);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    savedNotice->setFont(font);
}

void TForm1::showCaptionNotes()
{
    if (!captionNote)
        return;
    const bool captionShown = WizardStep == 2;
    const CaptionLeftOff leftOff = CaptionLeftOff::of(Edit1->Text(), m_caption.text);
    Edit1->SetMutedRange(leftOff.start, leftOff.length, leftOffText);
    // Counted in the plural forms of the user's language; English keeps its own singular.
    const QString characters = leftOff.characters == 0 ? QString()
                               : leftOff.characters == 1
                                   ? tr("1 character does not fit")
                                   : tr("%n characters do not fit", nullptr, leftOff.characters);
    setNoteText(captionNote, characters);
    captionNote->setVisible(captionShown && !characters.isEmpty());
    describe(Edit1, characters);

    const int requested = ScrollBar1->Value();
    const QString size =
        m_caption.font.Height != requested ? tr("Size %1 does not fit").arg(requested) : QString();
    setNoteText(sizeNote, size);
    sizeNote->setVisible(captionShown && !size.isEmpty());
    describe(ScrollBar1, size);
}

void TForm1::announceSaved(const QString& path)
{
    savedNotice->showMessage(
        tr("The stamp was saved as %1.").arg(QFileInfo(path).fileName()),
        QDir::toNativeSeparators(path), tr("Show in folder"),
        [this, path] { m_services.fileManager.showFile(path); }, savedNoticeLifetime);
}

} // namespace quoralis
