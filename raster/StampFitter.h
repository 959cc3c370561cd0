#pragma once

#include <functional>

namespace quoralis {

class TBitmap;

// Fits a picture to the stamp: the largest centred crop of the stamp's shape scaled to the whole
// canvas (580 × 330), and the largest centred crop of the inset's shape scaled to the inset
// (544 × 295), both by nearest neighbour. The crops are sampled in place, never copied.
class StampFitter {
public:
    // letEventsRun is called after each target is sized and after each is filled, so that the
    // window stays responsive while a large picture is fitted.
    static void fit(const TBitmap& picture, TBitmap& stamp, TBitmap& inset,
                    const std::function<void()>& letEventsRun);
};

} // namespace quoralis
