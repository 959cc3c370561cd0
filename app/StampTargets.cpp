/*
 * Decides the stamp's path for each photo before any is made, and which photos must be left out. A
 * problem with the output as a whole ends the plan with no targets; a problem with one photo is
 * kept in its target, and the others go on. Files are compared by identity() rather than by the
 * path as typed, so different spellings of one file still collide.
 */
#include "app/StampTargets.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace quoralis {

namespace {

// One spelling for each file, so that two names of it are seen as one.
QString identity(const QString& path)
{
    // canonicalFilePath() resolves links but is empty for a file that does not exist, as most new
    // stamps do not; the cleaned absolute path then stands in, so "a/../b.jpg" and "b.jpg" agree.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool existsAtAll(const QString& path)
{
    // A dangling symbolic link is there too, and would be written through.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

QString StampTargets::exists(const QString& stamp)
{
    return tr("%1 exists; --overwrite replaces it").arg(stamp);
}

QString StampTargets::stampName(const QString& photo)
{
    // Only the last suffix goes: "lake.old.jpg" gives "lake.old-stamp.jpg".
    return QFileInfo(photo).completeBaseName() + QStringLiteral("-stamp.jpg");
}

StampTargets::Plan StampTargets::plan(const QStringList& photos, const QString& output,
                                      bool overwrite)
{
    Plan plan;
    const bool intoFolder = !output.isEmpty() && (photos.size() > 1 || QFileInfo(output).isDir() ||
                                                  output.endsWith(QLatin1Char('/')));
    if (intoFolder && !QFileInfo(output).isDir()) {
        plan.problem = photos.size() > 1
                           ? tr("-o must name an existing folder when several photos are given; "
                                "%1 is not one")
                                 .arg(output)
                           : tr("the folder %1 does not exist").arg(output);
        return plan;
    }

    QHash<QString, QString> photoOf; // the identity of each stamp planned, and its photo
    QSet<QString> photoIdentities;
    // Gathered before any target is checked, so a photo later in the list is protected too.
    for (const QString& photo : photos)
        photoIdentities.insert(identity(photo));
    for (const QString& photo : photos) {
        StampTarget target{photo, {}, {}};
        // Keeps the folder with its slash: for "trip/lake.jpg" the slash is at 4, so left(5) is
        // "trip/". With no slash, -1 + 1 takes nothing.
        if (output.isEmpty())
            target.stamp = photo.left(photo.lastIndexOf(QLatin1Char('/')) + 1) + stampName(photo);
        else if (intoFolder)
            target.stamp = QDir(output).filePath(stampName(photo));
        else
            target.stamp = output;

        const QString key = identity(target.stamp);
        if (photoIdentities.contains(key))
            target.problem =
                tr("%1 is one of the photos, which a stamp never replaces").arg(target.stamp);
        else if (photoOf.contains(key))
            target.problem =
                tr("%1 is already the stamp of %2").arg(target.stamp, photoOf.value(key));
        else if (!overwrite && existsAtAll(target.stamp))
            target.problem = exists(target.stamp);
        // Only an accepted target claims its name. "lake.jpg" and "lake.png" side by side both
        // give "lake-stamp.jpg", and the second is refused.
        if (target.problem.isEmpty())
            photoOf.insert(key, photo);
        plan.targets.push_back(target);
    }
    return plan;
}

} // namespace quoralis
