#pragma once

#include "raster/StampKind.h"
#include "raster/TColor.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace quoralis {

// What `quoralis make` was asked for, read from its arguments alone: nothing here needs a display
// or the fonts, so every mistake of spelling is found before anything starts.
struct MakeOptions {
    Q_DECLARE_TR_FUNCTIONS(MakeOptions)

public:
    static constexpr int smallestSize = 5;
    static constexpr int largestSize = 50;
    static constexpr int defaultSize = 16;

    StampKind kind = StampKind::WhiteBorder;
    QString caption;        // empty: no caption
    QString font;           // empty: the window's
    int size = defaultSize; // the caption's height on the half-size preview
    TColor colour = clBlack;
    std::optional<QPoint> at; // the caption's top-left corner in the stamp's pixels
    QString output;           // empty: each stamp beside its photo
    bool overwrite = false;
    int jobs = 0; // 0: one for each core
    bool quiet = false;
    bool help = false;
    QStringList photos;
    QString problem; // not empty: the arguments cannot be used, and why

    // arguments: those after "make".
    static MakeOptions parse(const QStringList& arguments);

    static QString usage(const QString& programName);
};

} // namespace quoralis
