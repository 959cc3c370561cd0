#pragma once

#include "raster/TColor.h"

namespace quoralis {

class ColorDialogRunner;

// A colour dialog that opens on Color and keeps the colour the user confirms.
class TColorDialog {
public:
    explicit TColorDialog(ColorDialogRunner& runner) : m_runner(&runner) {}

    TColor Color = clBlack;

    // Runs the dialog modally; true, with Color set, when the user confirmed a colour.
    bool Execute();

private:
    ColorDialogRunner* m_runner;
};

} // namespace quoralis
