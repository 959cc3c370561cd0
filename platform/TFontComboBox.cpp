/*
 * Fills an owner-drawn combo box with the system's font families and paints each name in its own
 * face. Rebuild loads the names and drops two caches, the traits per family and the widest row,
 * which are then filled on demand by painting and by the first drop of the list. The selection is
 * carried across a rebuild by name, because row numbers shift when fonts come and go. A font
 * change of the widget renews the row height and the measured width, and a timer between key
 * presses decides whether a space belongs to a name being typed.
 */
#include "platform/TFontComboBox.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace quoralis {

namespace {

// The mark of a scalable family: 20 × 12 pixels at 2 pixels from the row's left.
constexpr int markLeft = 2;
constexpr int markWidth = 20;
constexpr int markHeight = 12;
constexpr int nameLeft = 26;
constexpr int minimumRowHeight = 11;
constexpr int visibleRows = 8;

// Two overlapping letters T, the customary sign of an outline font.
void drawScalableMark(QPainter& painter, const QRect& area)
{
    const QColor front = painter.pen().color();
    const QColor back(128, 128, 128);
    const int x = area.left();
    const int y = area.top();
    painter.fillRect(QRect(x, y, 9, 2), back);
    painter.fillRect(QRect(x + 3, y, 3, 9), back);
    painter.fillRect(QRect(x + 7, y + 3, 9, 2), front);
    painter.fillRect(QRect(x + 10, y + 3, 3, 9), front);
}

// Names that differ only in case fall back to an exact comparison, so their order is fixed:
// "ARIAL" comes before "Arial", and availableFamilies then keeps "ARIAL".
bool lessIgnoringCase(const QString& a, const QString& b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

} // namespace

TFontComboBox::TFontComboBox(QWidget* parent, const QString& name) : TCustomComboBox(parent, name)
{
    // The height must be known before setOwnerDrawn, which hands it to the delegate. OnChange is
    // still empty during construction, so the first Rebuild notifies nobody.
    m_rowHeight = rowHeight();
    setOwnerDrawn(true, m_rowHeight);
    setMaxVisibleItems(visibleRows);
    // Rows of one height let the list lay itself out without measuring every family.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    Rebuild();
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &TFontComboBox::Rebuild);
}

QString TFontComboBox::FontName() const
{
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void TFontComboBox::SetFontName(const QString& name)
{
    if (name == FontName())
        return;
    // MatchFixedString ignores case, and findText gives -1 for an unknown name, which clears the
    // selection. SetItemIndex is silent, so OnChange is raised by hand below.
    SetItemIndex(name.isEmpty() ? -1 : findText(name, Qt::MatchFixedString));
    if (OnChange)
        OnChange(this);
}

void TFontComboBox::Rebuild()
{
    // The name is taken before clear() empties the rows it is read from.
    const QString selected = FontName();
    m_traits.clear();
    m_widestRow = 0;
    clear();
    addItems(availableFamilies());
    // Adding rows to an empty combo box makes Qt select the first one, so the index is set even
    // when it is -1; otherwise an empty selection would turn into the first family.
    SetItemIndex(indexOfName(selected));
    if (FontName() != selected && OnChange)
        OnChange(this);
}

QStringList TFontComboBox::availableFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families.append(family);
    }
    std::sort(families.begin(), families.end(), lessIgnoringCase);
    const auto sameIgnoringCase = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    // std::unique removes only neighbouring duplicates, so it relies on the sort above having
    // placed names equal but for case side by side.
    families.erase(std::unique(families.begin(), families.end(), sameIgnoringCase), families.end());
    return families;
}

QString TFontComboBox::resolveFamily(const QString& requested)
{
    if (requested.isEmpty() || availableFamilies().contains(requested, Qt::CaseInsensitive))
        return requested;
    return QFontInfo(QFont(requested)).family();
}

void TFontComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, bool)
{
    painter.fillRect(rect, painter.brush());
    // The closed box without a selection arrives here as -1 and gets its background only.
    if (index < 0 || index >= count())
        return;
    const QString family = itemText(index);
    const FamilyTraits traits = traitsOf(family);
    if (traits.scalable) {
        // Centres the mark in the row: in a row 20 pixels high it starts (20 - 12) / 2 = 4 pixels
        // below the top.
        const int markTop = rect.top() + (rect.height() - markHeight) / 2;
        drawScalableMark(painter, QRect(rect.left() + markLeft, markTop, markWidth, markHeight));
    }
    // A symbol font would show its name as pictures, so such a name is drawn in the list's font.
    QFont face = font();
    if (!traits.symbol)
        face.setFamilies({family});
    painter.setFont(face);
    painter.drawText(rect.adjusted(nameLeft, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, family);
}

void TFontComboBox::showPopup()
{
    // Zero means not measured yet; a real result is at least nameLeft, so the two cannot be
    // confused.
    if (m_widestRow == 0)
        m_widestRow = widestRow();
    const int beside = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()) +
                       2 * view()->frameWidth() + 4;
    // With a widest row of 226, a scroll bar of 16 and a frame of 1, beside is 16 + 2 + 4 = 22 and
    // width 248, limited to the screen. The view then gets a minimum of 246, its frame taken off
    // again.
    int width = m_widestRow + beside;
    if (const QScreen* display = screen())
        width = std::min(width, display->availableGeometry().width());
    view()->setMinimumWidth(std::max(0, width - 2 * view()->frameWidth()));
    TCustomComboBox::showPopup();
}

int TFontComboBox::widestRow()
{
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const QString family = itemText(i);
        QFont face = font();
        // Must choose the face by the same rule as DrawItem, or the measured width would not match
        // the painted name.
        if (!traitsOf(family).symbol)
            face.setFamilies({family});
        widest = std::max(widest, QFontMetrics(face).horizontalAdvance(family));
    }
    return nameLeft + widest;
}

void TFontComboBox::keyPressEvent(QKeyEvent* event)
{
    // A search counts as running while the last typed letter is younger than Qt's keyboard input
    // interval, the time after which Qt starts a new search string.
    const bool searching = m_lastSearchKey.isValid() &&
                           m_lastSearchKey.elapsed() < QApplication::keyboardInputInterval();
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && event->key() == Qt::Key_Space && searching) {
        // Qt opens the list on Key_Space, so the space is passed on under an unknown key code with
        // its text kept. After "Times" it thus extends the search to "Times " and restarts the
        // interval.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), text);
        TCustomComboBox::keyPressEvent(&space);
        m_lastSearchKey.start();
        return;
    }
    // Only a printable character starts or prolongs a search. An arrow key, a shortcut or a space
    // outside a search ends it, so the next space drops the list as usual.
    if (plain && !text.isEmpty() && text.at(0).isPrint() && event->key() != Qt::Key_Space)
        m_lastSearchKey.start();
    else
        m_lastSearchKey.invalidate();
    TCustomComboBox::keyPressEvent(event);
}

void TFontComboBox::changeEvent(QEvent* event)
{
    // Every measured face derives from the widget's font, so the width is stale even if the row
    // height stays the same.
    if (event->type() == QEvent::FontChange)
        m_widestRow = 0;
    if (event->type() == QEvent::FontChange && rowHeight() != m_rowHeight) {
        m_rowHeight = rowHeight();
        setOwnerDrawn(true, m_rowHeight);
    }
    TCustomComboBox::changeEvent(event);
}

TFontComboBox::FamilyTraits TFontComboBox::traitsOf(const QString& family)
{
    // Returns a copy, so a later insert into the hash cannot disturb a caller's result.
    auto known = m_traits.constFind(family);
    if (known != m_traits.constEnd())
        return *known;
    FamilyTraits traits;
    traits.symbol = QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
    traits.scalable = QFontDatabase::isSmoothlyScalable(family);
    m_traits.insert(family, traits);
    return traits;
}

int TFontComboBox::rowHeight() const
{
    return std::max(minimumRowHeight, QFontMetrics(font()).height() + 1);
}

int TFontComboBox::indexOfName(const QString& name) const
{
    if (name.isEmpty())
        return -1;
    // The exact spelling wins. If "Arial" is gone but "ARIAL" is listed, that row is chosen, and
    // Rebuild then raises OnChange because the name differs.
    const int exact = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return exact >= 0 ? exact : findText(name, Qt::MatchFixedString);
}

} // namespace quoralis
