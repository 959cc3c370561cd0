#include "caption/CaptionState.h"

#include "platform/LabelText.h"

namespace quoralis {

TSize CaptionState::box() const
{
    return LabelText::extent(text, font);
}

} // namespace quoralis
