#pragma once

#include "platform/TControl.h"
#include "raster/TColor.h"

namespace quoralis {

// A filled rectangle without outline.
class TShape : public TControl {
    Q_OBJECT
public:
    TShape(QWidget* parent, const QString& name);

    TColor BrushColor = clWhite;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quoralis
