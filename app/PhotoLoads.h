#pragma once

#include "convert/FittedPicture.h"
#include "platform/BackgroundWorker.h"
#include "raster/StopRequest.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quoralis {

// Reads photos on several threads, each fitted to the stamp as the window reads it, and hands
// them to the thread that asks in the order they are ready. Each thread holds one photo at a
// time, and a thread waits while as many fitted photos wait to be taken, so that memory stays
// within one photo for each thread. When fewer threads can be started than asked for, the photos
// are read on those there are; when none can, next() reads each photo on the calling thread.
class PhotoLoads {
public:
    struct Loaded {
        qsizetype index = -1;  // into the photos given
        FittedPicture picture; // when error is empty
        QString error;         // the message for the user
    };

    PhotoLoads(const QStringList& photos, int threads, const StopRequest& stop,
               const BackgroundWorker::ThreadLauncher& launch = BackgroundWorker::launchThread);
    // Stops what is still being read, and waits for the threads.
    ~PhotoLoads();
    PhotoLoads(const PhotoLoads&) = delete;
    PhotoLoads& operator=(const PhotoLoads&) = delete;

    // The next photo read, waiting up to `wait`; nothing when none was ready in time.
    std::optional<Loaded> next(std::chrono::milliseconds wait);
    // Whether every photo has been handed out.
    bool finished() const;
    // The photo a thread most recently started to read.
    QString current() const;

private:
    void work();
    // The next photo to read, taken under the lock; none once all are taken or a stop is asked.
    std::optional<qsizetype> take();
    // Reads a photo taken; none when a stop ended the read.
    std::optional<Loaded> read(qsizetype index);

    const QStringList m_photos;
    const StopRequest& m_outerStop;
    StopRequest m_stop;
    const size_t m_waitingLimit;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    qsizetype m_nextToRead = 0;
    qsizetype m_handedOut = 0;
    QString m_current;
    std::deque<Loaded> m_ready;
    std::vector<std::thread> m_threads;
};

} // namespace quoralis
