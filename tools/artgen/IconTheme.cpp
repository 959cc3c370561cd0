/*
 * Writes the program icon as one PNG for each requested size and a single SVG, creating folders as
 * needed. Work stops at the first failure, whose path is returned; files written before it stay in
 * place.
 */
#include "tools/artgen/IconTheme.h"

#include "tools/artgen/IconArt.h"

#include <QDir>
#include <QPainter>
#include <QSvgGenerator>

namespace quoralis::artgen {

namespace {

// The SVG's nominal size; it scales to any size, this only sets its units.
constexpr int ScalableSide = 256;

QString writeScalable(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(ScalableSide, ScalableSide));
    svg.setViewBox(QRect(0, 0, ScalableSide, ScalableSide));
    svg.setTitle(QStringLiteral("Quoralis"));
    svg.setDescription(QStringLiteral("The Quoralis program icon"));
    QPainter painter;
    if (!painter.begin(&svg))
        return path;
    painter.setRenderHint(QPainter::Antialiasing);
    // Lettering arrives as outlines, so the SVG needs no font where it is shown.
    IconArt::paint(painter, ScalableSide);
    // Ending explicitly completes the file and gives a result to report.
    return painter.end() ? QString() : path;
}

} // namespace

QString IconTheme::write(const QString& folder, const QString& name, const QList<int>& sides)
{
    const QDir theme(folder);
    for (int side : sides) {
        // Both %1 marks take the same number: 48 gives "48x48/apps". The picture has that many
        // pixels only while the canvas scale is 1.
        const QString apps = QStringLiteral("%1x%1/apps").arg(side);
        const QString path =
            theme.filePath(apps + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!theme.mkpath(apps) || !IconArt::picture(side).save(path, "PNG"))
            return path;
    }
    const QString scalable = QStringLiteral("scalable/apps");
    if (!theme.mkpath(scalable))
        return theme.filePath(scalable);
    return writeScalable(
        theme.filePath(scalable + QLatin1Char('/') + name + QStringLiteral(".svg")));
}

} // namespace quoralis::artgen
