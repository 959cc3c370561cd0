#pragma once

#include "raster/StampComposer.h"
#include "raster/TBitmap.h"

namespace quoralis {

// The five stamp templates the program carries, for making stamps without the window (which
// holds its own copies in its hidden components).
class StampTemplateSet {
public:
    StampTemplateSet();

    StampTemplates templates() const;

private:
    TBitmap m_border, m_ramp, m_borderB, m_borderB2, m_borderW;
};

} // namespace quoralis
