// Writes the program icon as an icon theme: PNG files at the sizes given and one SVG.
// Usage: quoralis_icontheme <output folder> <icon name> <sizes...>

#include "tools/artgen/IconTheme.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QList<int> sides;
    bool valid = arguments.size() >= 4;
    for (const QString& argument : arguments.mid(3)) {
        const int side = argument.toInt(&valid);
        if (!valid || side <= 0) {
            valid = false;
            break;
        }
        sides.append(side);
    }
    if (!valid) {
        std::fprintf(stderr, "usage: quoralis_icontheme <output folder> <icon name> <sizes...>\n");
        return 2;
    }
    const QString failed =
        quoralis::artgen::IconTheme::write(arguments.at(1), arguments.at(2), sides);
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "quoralis_icontheme: cannot write %s\n", qPrintable(failed));
        return 1;
    }
    return 0;
}
