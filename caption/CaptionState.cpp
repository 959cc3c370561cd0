#include "CaptionState.h"

#include "LabelText.h"

namespace quoralis {

TSize CaptionState::box() const
{
    return LabelText::extent(text, font);
}

} // namespace quoralis
