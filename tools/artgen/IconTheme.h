#pragma once

#include <QList>
#include <QString>

namespace quoralis::artgen {

// Writes the program icon into a folder laid out like the hicolor icon theme:
// <side>x<side>/apps/<name>.png for each size, and scalable/apps/<name>.svg.
class IconTheme {
public:
    // Returns an empty string on success, or what could not be written.
    static QString write(const QString& folder, const QString& name, const QList<int>& sides);
};

} // namespace quoralis::artgen
