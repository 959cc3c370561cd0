#pragma once

#include "platform/LabelText.h"
#include "platform/TControl.h"
#include "raster/TFont.h"

namespace quoralis {

// A one-line text drawn without background. With AutoSize the component is exactly the extent of
// its shown text in its font, growing to the right and downward; an empty text is one space wide.
class TLabel : public TControl {
    Q_OBJECT
public:
    TLabel(QWidget* parent, const QString& name);

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);

    bool AutoSize = true;

    // The extent of the text as the label shows it, in the label's font.
    TSize measure() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adjustSize();

    QString m_caption;
    TFont m_font;
};

} // namespace quoralis
