#include "platform/TCustomComboBox.h"

#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace quoralis {

namespace {

// Hands the painting of each row in the dropped list to the combo box's DrawItem.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(TCustomComboBox* combo, int itemHeight)
        : QStyledItemDelegate(combo), m_combo(combo), m_itemHeight(itemHeight)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& colours = option.palette;
        // DrawItem overrides may change font, pen or brush; save and restore keep such changes
        // from leaking into the rows painted next with the same painter.
        painter->save();
        painter->setBrush(selected ? colours.highlight() : colours.base());
        painter->setPen(selected ? colours.highlightedText().color() : colours.text().color());
        m_combo->DrawItem(*painter, index.row(), option.rect, selected);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is fixed; the width still comes from the standard measurement of the
        // item's text.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_itemHeight);
    }

private:
    TCustomComboBox* m_combo;
    int m_itemHeight;
};

} // namespace

TCustomComboBox::TCustomComboBox(QWidget* parent, const QString& name) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(false);
    installAccessibility();
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(this);
    });
    view()->installEventFilter(this);
}

bool TCustomComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Qt closes the dropped list on Escape but lets the key go on to the window's shortcuts; it
    // is taken here, so that it closes the list and does nothing else.
    if (watched == view() && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel) && view()->isVisible()) {
        event->accept();
        hidePopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TCustomComboBox::SetItemIndex(int index)
{
    // Programmatic selection raises no change, as a user's pick does.
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

void TCustomComboBox::SetFont(const TFont& font)
{
    setFont(font.widgetFont());
}

void TCustomComboBox::setOwnerDrawn(bool ownerDrawn, int itemHeight)
{
    m_ownerDrawn = ownerDrawn;
    // The delegate keeps the height it was built with, so a new row height needs another call
    // here.
    setItemDelegate(ownerDrawn ? new OwnerDrawDelegate(this, itemHeight)
                               : new QStyledItemDelegate(this));
}

void TCustomComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, bool)
{
    painter.fillRect(rect, painter.brush());
    if (index >= 0)
        painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         itemText(index));
}

void TCustomComboBox::paintEvent(QPaintEvent* event)
{
    if (!m_ownerDrawn) {
        QComboBox::paintEvent(event);
        return;
    }
    // The closed box: the frame and arrow of the style, the face drawn like a row.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style gets no text or icon, otherwise its label could show beneath what DrawItem paints.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const bool focused = hasFocus();
    painter.setBrush(focused ? palette().highlight() : palette().base());
    painter.setPen(focused ? palette().highlightedText().color() : palette().text().color());
    // With nothing selected currentIndex() is -1, so every override must accept that index; the
    // base version then fills the background only.
    DrawItem(painter, currentIndex(), face, focused);
}

} // namespace quoralis
