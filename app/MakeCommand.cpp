#include "app/MakeCommand.h"

#include "app/BatchProgress.h"
#include "app/CommandCaption.h"
#include "app/MakeOptions.h"
#include "app/PhotoLoads.h"
#include "app/StampTargets.h"
#include "convert/WritableTarget.h"
#include "export/StampFile.h"
#include "export/StampMaker.h"
#include "export/StampTemplateSet.h"
#include "platform/HeadlessApplication.h"
#include "platform/InterruptRequest.h"
#include "raster/AppError.h"
#include "raster/Logging.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace quoralis {

namespace {

// The wait asked of each loads.next(), after which the loop redraws the progress and looks for a
// stop.
constexpr auto tick = std::chrono::milliseconds(100);

void printError(const QString& text)
{
    std::fputs(qPrintable(QStringLiteral("quoralis make: ") + text + QLatin1Char('\n')), stderr);
}

// One line, as a script's log shows it; --help has the rest.
int refuse(const QString& problem)
{
    printError(MakeCommand::tr("%1 (see quoralis make --help)").arg(problem));
    return 2;
}

// Makes the stamps of the plan, several photos read at once; the number that failed. Stops early
// once a stop is requested, and ends the process when a signal asked it.
int makeStamps(const MakeOptions& options, const std::vector<StampTarget>& targets,
               const StampCaption& caption, const StopRequest& stop,
               const InterruptRequest& interrupt)
{
    const StampTemplateSet templateSet;
    const StampTemplates templates = templateSet.templates();
    BatchProgress progress(stderr, int(targets.size()), !options.quiet);
    int done = 0, failed = 0;
    const auto fail = [&](const StampTarget& target, const QString& message) {
        progress.message(QStringLiteral("quoralis make: %1: %2").arg(target.photo, message));
        ++failed;
        ++done;
    };

    std::vector<const StampTarget*> toMake;
    QStringList photos;
    for (const StampTarget& target : targets) {
        if (!target.problem.isEmpty()) {
            fail(target, target.problem);
            continue;
        }
        toMake.push_back(&target);
        photos << target.photo;
    }
    const int jobs = options.jobs > 0 ? options.jobs : MakeCommand::defaultJobs();
    PhotoLoads loads(photos, std::clamp(int(photos.size()), 1, jobs), stop);
    while (!loads.finished() && !stop.requested()) {
        std::optional<PhotoLoads::Loaded> loaded = loads.next(tick);
        progress.show(done, loads.current());
        if (!loaded || stop.requested())
            continue;
        const StampTarget& target = *toMake[size_t(loaded->index)];
        if (!loaded->error.isEmpty()) {
            fail(target, loaded->error);
            continue;
        }
        try {
            // Checked again: the file may have come while the photo was read.
            if (!options.overwrite && QFileInfo::exists(target.stamp))
                throw AppError(StampTargets::exists(target.stamp));
            const TBitmap stamp = StampMaker::make(options.kind, loaded->picture.stamp,
                                                   loaded->picture.inset, caption, templates);
            StampFile::save(stamp, target.stamp);
            qCInfo(lcSaving) << "made" << target.stamp << "of" << target.photo;
            ++done;
        } catch (const AppError& error) {
            fail(target, error.message());
        }
        progress.show(done, loads.current());
    }
    if (interrupt.signal() != 0) {
        // Some decoders cannot stop halfway, and the threads reading photos write nothing: the
        // process ends without waiting for them.
        progress.clear();
        interrupt.endBySignal();
    }
    return failed;
}

} // namespace

int MakeCommand::defaultJobs()
{
    return std::max(1, QThread::idealThreadCount());
}

int MakeCommand::run(const QStringList& arguments)
{
    // What the arguments ask, and where the stamps go; a problem with either stops the command.
    const auto read = [&arguments](MakeOptions& options, StampTargets::Plan& plan) {
        options = MakeOptions::parse(arguments);
        if (!options.help && options.problem.isEmpty())
            plan = StampTargets::plan(options.photos, options.output, options.overwrite);
        return options.help || !options.problem.isEmpty() || !plan.problem.isEmpty();
    };
    MakeOptions options;
    StampTargets::Plan plan;
    if (read(options, plan)) {
        // Told in the user's language: read again once an application of text alone speaks it.
        const HeadlessApplication text(HeadlessApplication::Text);
        read(options, plan);
        if (!options.help)
            return refuse(options.problem.isEmpty() ? plan.problem : options.problem);
        std::fputs(qPrintable(MakeOptions::usage(QStringLiteral("quoralis"))), stdout);
        return 0;
    }
    ignoreFileSizeSignal();
    const HeadlessApplication application;

    StampCaption caption;
    try {
        caption = CommandCaption::resolve(CommandCaption::Request{
            options.caption, options.font, options.size, options.colour, options.at, options.kind});
    } catch (const AppError& error) {
        printError(error.message());
        return 2;
    }

    StopRequest stop;
    const InterruptRequest interrupt(stop);
    const int failed = makeStamps(options, plan.targets, caption, stop, interrupt);
    if (interrupt.signal() != 0)
        interrupt.endBySignal();
    if (failed > 0) {
        printError(tr("%n of %1 photos failed", nullptr, failed).arg(plan.targets.size()));
        return 1;
    }
    return 0;
}

} // namespace quoralis
