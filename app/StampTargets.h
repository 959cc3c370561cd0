#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace quoralis {

// Where each photo's stamp goes: NAME-stamp.jpg beside the photo, or in the folder given, or the
// one file given for a single photo.
struct StampTarget {
    QString photo;
    QString stamp;
    QString problem; // not empty: this photo is not made, and why
};

class StampTargets {
    Q_DECLARE_TR_FUNCTIONS(StampTargets)

public:
    struct Plan {
        std::vector<StampTarget> targets;
        QString problem; // not empty: the output cannot serve at all, and why
    };

    // output: empty, a file for one photo, or an existing folder. A stamp never replaces a photo
    // of the batch or the stamp of another photo, and replaces an existing file only with
    // overwrite.
    static Plan plan(const QStringList& photos, const QString& output, bool overwrite);

    // What is said of a stamp file that exists and is not to be replaced.
    static QString exists(const QString& stamp);

    // The name of a photo's stamp: "holiday.jpg" gives "holiday-stamp.jpg".
    static QString stampName(const QString& photo);
};

} // namespace quoralis
