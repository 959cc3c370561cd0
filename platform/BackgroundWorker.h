#pragma once

#include "raster/StopRequest.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace quoralis {

// Runs long work for the window on a thread of its own, so that the window keeps painting and
// answering while it runs. One piece runs at a time, and only the latest piece handed over
// matters: handing over another asks the running one to stop and drops any still waiting.
//
// A piece of work checks the stop request it is given, and returns what to do with its result
// on the owner's thread (the window's); that runs there later, unless the piece was replaced or
// stopped meanwhile. The window never waits long for a piece: one that is inside a library call
// that cannot be interrupted is left to finish on its own, and its result is dropped.
class BackgroundWorker : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void()>;
    using Work = std::function<Answer(const StopRequest& stop)>;
    // Starts a thread running the function; throws std::system_error when the system has no
    // thread to give (pthread_create failing with EAGAIN).
    using ThreadLauncher = std::function<std::thread(std::function<void()>)>;

    // The longest the owner's thread waits for a piece of work to stop.
    static constexpr std::chrono::milliseconds stopWait{25};

    explicit BackgroundWorker(QObject* parent = nullptr, ThreadLauncher launch = launchThread);
    // Stops the work as stop() does.
    ~BackgroundWorker() override;

    // Runs the work on the worker's thread; when no thread can be started, on the calling one.
    void post(Work work);

    // Asks the running work to stop and drops what has not begun, without waiting.
    void cancel();

    // Asks the running work to stop, drops what has not begun, and waits at most stopWait for
    // the thread to end. Work that has not ended by then is left to finish on its own. No answer
    // of earlier work runs after this. Returns whether the thread has ended.
    bool stop();

    // How many pieces of work that stop() left behind are still running in the process.
    static int abandonedWork();

    // For main's return: ends the process at once with the exit code while abandoned work still
    // runs (the files it holds have no names, so nothing is left behind), rather than tearing
    // down the libraries under it; otherwise gives the code back.
    static int exitCode(int code);

    static std::thread launchThread(std::function<void()> run);

private:
    struct Channel;

    static void serve(const std::shared_ptr<Channel>& channel);
    static bool runPending(const std::shared_ptr<Channel>& channel);
    void deliver(const std::shared_ptr<Channel>& channel, unsigned long long generation,
                 const Answer& answer);

    ThreadLauncher m_launch;
    std::shared_ptr<Channel> m_channel; // shared with the thread, which may outlive the worker
    std::thread m_thread;
};

} // namespace quoralis
