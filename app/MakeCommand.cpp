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

constexpr auto tick = std::chrono::milliseconds(100);

void printError(const QString& text)
{
    std::fputs(qPrintable(QStringLiteral("quoralis make: ") + text + QLatin1Char('\n')), stderr);
}

int refuse(const QString& problem)
{
    printError(problem);
    std::fputs(qPrintable(MakeOptions::usage(QStringLiteral("quoralis"))), stderr);
    return 2;
}

} // namespace

int MakeCommand::defaultJobs()
{
    return std::max(1, QThread::idealThreadCount());
}

int MakeCommand::run(const QStringList& arguments)
{
    const MakeOptions options = MakeOptions::parse(arguments);
    if (options.help) {
        std::fputs(qPrintable(MakeOptions::usage(QStringLiteral("quoralis"))), stdout);
        return 0;
    }
    if (!options.problem.isEmpty())
        return refuse(options.problem);
    const StampTargets::Plan plan =
        StampTargets::plan(options.photos, options.output, options.overwrite);
    if (!plan.problem.isEmpty())
        return refuse(plan.problem);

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
    const StampTemplateSet templateSet;
    const StampTemplates templates = templateSet.templates();

    const int total = int(plan.targets.size());
    BatchProgress progress(stderr, total, !options.quiet);
    int done = 0, failed = 0;
    const auto fail = [&](const QString& photo, const QString& message) {
        progress.message(QStringLiteral("quoralis make: %1: %2").arg(photo, message));
        ++failed;
        ++done;
    };
    std::vector<const StampTarget*> toMake;
    QStringList photos;
    for (const StampTarget& target : plan.targets) {
        if (target.problem.isEmpty()) {
            toMake.push_back(&target);
            photos << target.photo;
        } else {
            fail(target.photo, target.problem);
        }
    }

    StopRequest stop;
    const InterruptRequest interrupt(stop);
    {
        const int jobs = options.jobs > 0 ? options.jobs : defaultJobs();
        PhotoLoads loads(photos, std::min(jobs, std::max(1, int(photos.size()))), stop);
        while (!loads.finished() && !stop.requested()) {
            std::optional<PhotoLoads::Loaded> loaded = loads.next(tick);
            progress.show(done, loads.current());
            if (!loaded || stop.requested())
                continue;
            const StampTarget& target = *toMake[size_t(loaded->index)];
            if (!loaded->error.isEmpty()) {
                fail(target.photo, loaded->error);
                continue;
            }
            try {
                // Checked again: the file may have come since the batch began.
                if (!options.overwrite && QFileInfo::exists(target.stamp))
                    throw AppError(
                        StampTargets::tr("%1 exists; --overwrite replaces it").arg(target.stamp));
                const TBitmap stamp = StampMaker::make(options.kind, loaded->picture.stamp,
                                                       loaded->picture.inset, caption, templates);
                StampFile::save(stamp, target.stamp);
                qCInfo(lcSaving) << "made" << target.stamp << "of" << target.photo;
                ++done;
            } catch (const AppError& error) {
                fail(target.photo, error.message());
            }
            progress.show(done, loads.current());
        }
    }
    progress.clear();
    if (interrupt.signal() != 0)
        interrupt.endBySignal();
    if (failed > 0) {
        printError(tr("%n of %1 photos failed", nullptr, failed).arg(total));
        return 1;
    }
    return 0;
}

} // namespace quoralis
