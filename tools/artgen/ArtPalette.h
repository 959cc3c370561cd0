#pragma once

#include <QColor>
#include <QString>

// The colours and typefaces that several families of pictures share; a colour used by one
// picture only is named where that picture is drawn.
namespace quoralis::artgen {

// The light background of almost all artwork.
inline const QColor BackgroundColour{223, 232, 225};

// The dark panel behind the preview; the bleed preview's surround has the same colour.
inline const QColor PanelColour{50, 59, 58};

// The grey of the instruction texts and the small labels.
inline const QColor InstructionGrey{112, 116, 112};

// The teal of the small buttons and the slider's thumb.
inline const QColor DarkTeal{27, 51, 47};

inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};

inline const QString SansFamily = QStringLiteral("Liberation Sans");
inline const QString NarrowFamily = QStringLiteral("Liberation Sans Narrow");

// The product name as the logo, the Make button and the icon write it.
inline const QString ProductWordmark = QStringLiteral("quoralis");
inline const QString TradeMarkSign = QStringLiteral("\u2122");

} // namespace quoralis::artgen
