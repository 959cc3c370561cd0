#pragma once

#include "raster/StopRequest.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace quoralis {

// Runs long work for the window on a thread of its own, so that the window keeps painting and
// answering while it runs. One piece runs at a time, and only the latest piece handed over
// matters: handing over another asks the running one to stop and drops any still waiting.
//
// A piece of work checks the stop request it is given, and returns what to do with its result
// on the owner's thread (the window's); that runs there later, unless the piece was replaced or
// stopped meanwhile.
class BackgroundWorker : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void()>;
    using Work = std::function<Answer(const StopRequest& stop)>;

    explicit BackgroundWorker(QObject* parent = nullptr);
    // Stops the work and waits for the thread.
    ~BackgroundWorker() override;

    void post(Work work);

    // Asks the running work to stop and drops what has not begun, without waiting.
    void cancel();

    // Asks the running work to stop, drops what has not begun, and waits until the thread has
    // ended: no answer of earlier work runs after this.
    void stop();

private:
    void run();
    void deliver(unsigned long long generation, const Answer& answer);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Work> m_pending;
    std::shared_ptr<StopRequest> m_running; // the stop request of the piece that runs
    unsigned long long m_generation = 0;    // of the latest piece handed over
    bool m_quitting = false;
    std::thread m_thread;
};

} // namespace quoralis
