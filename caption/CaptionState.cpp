/*
 * Asks for the extent with the current text and font on every call, so no stored size can go
 * stale, and builds the starting caption.
 */
#include "caption/CaptionState.h"

#include "platform/LabelText.h"

namespace quoralis {

TSize CaptionState::box() const
{
    return LabelText::extent(text, font);
}

CaptionState CaptionState::atStart()
{
    CaptionState caption;
    caption.text = QStringLiteral("TYPE YOUR CAPTION");
    caption.font.Name = QStringLiteral("Arial");
    caption.font.Height = 16;
    caption.font.Color = clBlack;
    caption.font.Charset = RUSSIAN_CHARSET;
    caption.left = 376;
    caption.top = 91;
    return caption;
}

} // namespace quoralis
