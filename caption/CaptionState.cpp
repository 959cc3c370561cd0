#include "caption/CaptionState.h"

#include "platform/LabelText.h"

#include <QCoreApplication>

namespace quoralis {

TSize CaptionState::box() const
{
    return LabelText::extent(text, font);
}

CaptionState CaptionState::atStart()
{
    CaptionState caption;
    //: The caption's first words, over the preview and in the caption box, until the user types
    //: the caption; in capitals.
    caption.text = QCoreApplication::translate("CaptionState", "TYPE YOUR CAPTION");
    caption.font.Name = QStringLiteral("Arial");
    caption.font.Height = 16;
    caption.font.Color = clBlack;
    caption.font.Charset = RUSSIAN_CHARSET;
    caption.left = 376;
    caption.top = 91;
    return caption;
}

} // namespace quoralis
