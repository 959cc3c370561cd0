#pragma once

#include <QString>
#include <QStringList>

namespace quoralis {

// A dialog filter "Label|*.a;*.b|Label 2|*.c" as Qt name filters. Each entry keeps its label as
// shown and gets its patterns appended in Qt's form, separated by spaces:
// "Label (*.a *.b)". With QFileDialog::HideNameFilterDetails the dialog then shows the label
// alone and filters by the patterns.
QStringList qtNameFilters(const QString& filter);

} // namespace quoralis
