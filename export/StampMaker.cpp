/*
 * Builds the stamp in one full-size bitmap: the composition goes in first, because the caption is
 * drawn over it and lets it show through around the glyphs.
 */
#include "export/StampMaker.h"

#include "export/CaptionRenderer.h"
#include "raster/StampComposer.h"
#include "raster/StampGeometry.h"

namespace quoralis {

TBitmap StampMaker::make(StampKind kind, const TBitmap& photo, const TBitmap& inset,
                         const StampCaption& caption, const StampTemplates& templates)
{
    TBitmap stamp(stampWidth, stampHeight);
    StampComposer::ComposeOutput(stamp, kind, photo, inset, templates);
    CaptionRenderer::render(stamp, caption.text, caption.font, caption.box, caption.offset);
    return stamp;
}

} // namespace quoralis
