#pragma once

#include <QString>

namespace quoralis::entrygen {

// Whether the launcher entry's and the software centre's text is one that translators are given:
// a text of either file left out of the catalogues would stay English in every language.
bool isTranslatable(const QString& text);

} // namespace quoralis::entrygen
