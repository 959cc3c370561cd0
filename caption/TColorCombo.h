#pragma once

#include "platform/TCustomComboBox.h"
#include "raster/TColor.h"

namespace quoralis {

// A drop-down list of colour swatches drawn from PaletteColors: item i shows entry i; the last
// item, "Custom....", shows a small sample of the custom colour and its text. Its rows are always
// owner-drawn at one height.
class TColorCombo : public TCustomComboBox {
    Q_OBJECT
public:
    TColorCombo(QWidget* parent, const QString& name);

    // Replaces the items with one per palette entry, each with the text "Custom....", of which
    // only the custom colour's row shows its text; screen readers hear each colour's name.
    void FillPaletteItems();

    void SetItemHeight(int height);

    // Selects the first item whose palette colour equals color, or none; raises no change.
    void SelectColor(TColor color);

    void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) override;

protected:
    bool event(QEvent* event) override;

private:
    int m_itemHeight = 16;
};

} // namespace quoralis
