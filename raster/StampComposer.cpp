#include "raster/StampComposer.h"

#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"

namespace quoralis {

namespace {

void copyWhole(TCanvas& canvas, TCopyMode mode, const TBitmap& source)
{
    canvas.CopyMode = mode;
    canvas.CopyRect(stampRect, *source.Canvas(), stampRect);
}

// The frame over the whole canvas, then the inset photo in the inset.
void composeWhiteBorder(TBitmap& canvas, const TBitmap& frame, const TBitmap& insetPhoto)
{
    TCanvas& c = *canvas.Canvas();
    copyWhole(c, SRCCOPY, frame);
    c.CopyRect(insetRect, *insetPhoto.Canvas(), TRect{0, 0, insetWidth, insetHeight});
}

// (photo AND mask) OR surround: the photo is cut to the outline and the surround paints the
// outside and the ring.
void composeBleed(TBitmap& canvas, const TBitmap& photo, const TBitmap& mask,
                  const TBitmap& surround)
{
    TCanvas& c = *canvas.Canvas();
    copyWhole(c, SRCCOPY, photo);
    c.CopyMode = DSTINVERT;
    c.CopyRect(stampRect, c, stampRect);
    copyWhole(c, SRCERASE, mask); // mask AND NOT NOT photo
    copyWhole(c, SRCPAINT, surround);
    c.CopyMode = SRCCOPY;
}

} // namespace

void StampComposer::ComposePreview(TBitmap& canvas, StampKind kind, const TBitmap& photo,
                                   const TBitmap& insetPhoto, const StampTemplates& templates)
{
    if (kind == StampKind::WhiteBorder)
        composeWhiteBorder(canvas, templates.border, insetPhoto);
    else
        composeBleed(canvas, photo, templates.borderB, templates.borderB2);
}

void StampComposer::ComposeOutput(TBitmap& canvas, StampKind kind, const TBitmap& photo,
                                  const TBitmap& insetPhoto, const StampTemplates& templates)
{
    if (kind == StampKind::WhiteBorder)
        composeWhiteBorder(canvas, templates.ramp, insetPhoto);
    else
        composeBleed(canvas, photo, templates.ramp, templates.borderW);
}

} // namespace quoralis
