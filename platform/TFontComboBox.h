#pragma once

#include "platform/TCustomComboBox.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

namespace quoralis {

// The list of every font family the system offers, each once, sorted without regard to case,
// each name drawn in its own family. Rows are painted only when shown, so a system with a
// thousand families opens the list as quickly as one with ten.
class TFontComboBox : public TCustomComboBox {
    Q_OBJECT
public:
    TFontComboBox(QWidget* parent, const QString& name);

    // The family of the selected row; empty when no row is selected.
    QString FontName() const;

    // Nothing happens when name equals the current one exactly. Otherwise selects the first row
    // whose name equals it without regard to case, or clears the selection, and raises OnChange.
    void SetFontName(const QString& name);

    // Fills the list again from the system's families, keeping the selection by name; raises
    // OnChange when the selected name differs afterwards. Runs whenever the system's fonts change.
    void Rebuild();

    // The families the list shows: every public family once, sorted without regard to case.
    static QStringList availableFamilies();

    // The family to select for a requested face: the requested name when a family of that name
    // exists (in any case), else the family the font system draws the requested face with, so the
    // list shows the face a caption in that font is really drawn in.
    static QString resolveFamily(const QString& requested);

    void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) override;

    // The dropped list is as wide as its widest name, drawn in its family, within the screen.
    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    // Typing a name's first letters selects it, spaces included: a space within a search goes on
    // with the search instead of dropping the list.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct FamilyTraits {
        bool symbol = false;
        bool scalable = false;
    };

    // Looked up the first time a family's row is painted, then kept until the next rebuild.
    FamilyTraits traitsOf(const QString& family);

    int rowHeight() const;
    int widestRow();
    int indexOfName(const QString& name) const;

    QHash<QString, FamilyTraits> m_traits;
    int m_rowHeight = 0;
    int m_widestRow = 0; // measured when the list first drops after a rebuild
    QElapsedTimer m_lastSearchKey;
};

} // namespace quoralis
