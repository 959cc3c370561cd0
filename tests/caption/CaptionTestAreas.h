#pragma once

#include "caption/CaptionArea.h"
#include "caption/CaptionState.h"

namespace quoralis::test {

// The preview with the margins of each stamp kind, and with none as at program start.
constexpr CaptionArea startArea{300, 82, 290, 165, 0, 0};
constexpr CaptionArea whiteBorderArea{300, 82, 290, 165, 9, 6};
constexpr CaptionArea bleedArea{300, 82, 290, 165, 3, 1};

// The caption as the window starts with it; "Arial" is drawn in its metric twin in the tests.
inline CaptionState startCaption()
{
    CaptionState caption;
    caption.text = QStringLiteral("TYPE YOUR CAPTION");
    caption.font.Name = QStringLiteral("Arial");
    caption.font.Height = 16;
    caption.left = 376;
    caption.top = 91;
    return caption;
}

} // namespace quoralis::test
