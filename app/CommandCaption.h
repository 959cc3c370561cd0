#pragma once

#include "export/StampMaker.h"
#include "raster/StampKind.h"
#include "raster/TColor.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include <optional>

namespace quoralis {

// The caption a command asks for, held as the window would hold it after the same choices: its
// font and colour, its height at the asked size, its box measured as the preview's label measures
// it, and its place on the preview. Needs the fonts, so a Qt application must run.
class CommandCaption {
    Q_DECLARE_TR_FUNCTIONS(CommandCaption)

public:
    struct Request {
        QString text;   // empty: no caption
        QString family; // empty: the window's
        int size = 16;  // the height on the preview, as the window's slider
        TColor colour = clBlack;
        std::optional<QPoint> at; // the top-left corner in the stamp's pixels, even
        StampKind kind = StampKind::WhiteBorder;
    };

    // Throws AppError when no font family has the name, and when the caption does not fit the
    // stamp less its margins at the size or at the place asked, saying what would fit.
    static StampCaption resolve(const Request& request);

    // The family a caption is drawn in: one of the font list's, as the list spells it. An empty
    // name gives the window's. Throws AppError for a name the list does not hold.
    static QString family(const QString& requested);
};

} // namespace quoralis
