#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace quoralis {

// `quoralis make [OPTION]... PHOTO...`: a stamp of each photo, made without the window by the
// same reading, composition, caption and saving as the window's Make, several photos at once.
class MakeCommand {
    Q_DECLARE_TR_FUNCTIONS(MakeCommand)

public:
    // arguments: those after "make". The exit status: 0 when every stamp was made, 1 when a photo
    // failed, 2 when the arguments cannot be used. Ctrl+C stops at once and ends the process by
    // its signal, leaving every stamp file whole or absent.
    static int run(const QStringList& arguments);

    // How many photos are made at once when not asked: one for each core.
    static int defaultJobs();
};

} // namespace quoralis
