/*
 * Scales two centred crops of one picture, one for the stamp and one for the inset, running the
 * caller's callback between the steps.
 */
#include "raster/StampFitter.h"

#include "raster/CenterCrop.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"

namespace quoralis {

namespace {

void fitOne(const TBitmap& picture, TBitmap& target, int width, int height,
            const std::function<void()>& letEventsRun)
{
    // A 1000 × 1000 picture for 580 × 330 gives rows 216 to 784. The crop is measured before the
    // callback runs, so the picture must keep its size until StretchBlt.
    const TRect crop = CenterCrop(picture.Width(), picture.Height(), width, height);
    target.SetSize(width, height);
    letEventsRun();
    SetStretchBltMode(*target.Canvas(), COLORONCOLOR);
    StretchBlt(*target.Canvas(), TRect{0, 0, width, height}, *picture.Canvas(), crop);
    letEventsRun();
}

} // namespace

void StampFitter::fit(const TBitmap& picture, TBitmap& stamp, TBitmap& inset,
                      const std::function<void()>& letEventsRun)
{
    fitOne(picture, stamp, stampWidth, stampHeight, letEventsRun);
    fitOne(picture, inset, insetWidth, insetHeight, letEventsRun);
}

} // namespace quoralis
