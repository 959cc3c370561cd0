/*
 * Runs pieces of work on one thread and brings their answers back to the owner's thread. post()
 * puts a piece in a single slot of the shared Channel, serve() waits for it, runPending() runs it
 * and queues the answer, and deliver() calls it if it is still the latest. The channel's mutex
 * guards the fields both threads use, and the generation number makes outdated answers
 * recognisable. stop() ends the thread or, after a limited wait, lets it go.
 */
#include "platform/BackgroundWorker.h"

#include "raster/Logging.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace quoralis {

namespace {

// Threads let go by stop() that have not returned yet. Atomic because each channel has its own
// mutex, which cannot guard a count they share.
std::atomic<int> abandonedPieces = 0;

} // namespace

// What the owner and its thread share. The thread keeps it alive, so that a thread left to
// finish on its own after its worker is gone still has it.
struct BackgroundWorker::Channel {
    explicit Channel(BackgroundWorker* worker) : owner(worker) {}

    std::mutex mutex;
    std::condition_variable wake;  // to the thread: work handed over, or time to quit
    std::condition_variable ended; // to the owner: the thread has returned
    std::optional<Work> pending;
    std::shared_ptr<StopRequest> running; // the stop request of the piece that runs
    // cancel() and stop() raise it too, without handing anything over, so that answers already
    // queued become outdated.
    unsigned long long generation = 0;    // of the latest piece handed over
    bool quitting = false;
    bool finished = false;
    bool abandoned = false;
    BackgroundWorker* owner; // null once the worker has let go: answers are dropped
};

BackgroundWorker::BackgroundWorker(QObject* parent, ThreadLauncher launch)
    : QObject(parent), m_launch(std::move(launch))
{
}

BackgroundWorker::~BackgroundWorker()
{
    stop();
}

std::thread BackgroundWorker::launchThread(std::function<void()> run)
{
    return std::thread(std::move(run));
}

// A new piece replaces one still waiting and asks the running one to stop. If A runs as generation
// 1 and B and then C are posted, B never starts, and an answer from A is dropped because the
// generation is now 3.
void BackgroundWorker::post(Work work)
{
    if (!m_channel)
        m_channel = std::make_shared<Channel>(this);
    {
        const std::lock_guard lock(m_channel->mutex);
        ++m_channel->generation;
        m_channel->pending = std::move(work);
        if (m_channel->running)
            m_channel->running->request();
    }
    m_channel->wake.notify_one();
    // The thread is started on the first post and reused. If starting failed, the next post tries
    // again.
    if (m_thread.joinable())
        return;
    try {
        // The thread holds the channel, not the worker, which may be gone before it ends.
        m_thread = m_launch([channel = m_channel] { serve(channel); });
    } catch (const std::system_error& error) {
        qCWarning(lcWindow) << "no thread could be started (" << error.what()
                            << "): the work runs on the window's thread";
        // The work blocks the caller here, but its answer is still queued and so arrives after
        // post() has returned.
        runPending(m_channel);
    }
}

void BackgroundWorker::cancel()
{
    if (!m_channel)
        return;
    const std::lock_guard lock(m_channel->mutex);
    ++m_channel->generation;
    m_channel->pending.reset();
    if (m_channel->running)
        m_channel->running->request();
}

// Returns false if the thread had to be left running. The worker can be used again afterwards:
// post() then makes a new channel and thread.
bool BackgroundWorker::stop()
{
    if (!m_channel)
        return true;
    // Answers still on their way belong to a channel that is no longer this worker's.
    const std::shared_ptr<Channel> channel = std::move(m_channel);
    bool ended = true;
    {
        std::unique_lock lock(channel->mutex);
        ++channel->generation;
        channel->pending.reset();
        channel->quitting = true;
        if (channel->running)
            channel->running->request();
        channel->wake.notify_one();
        if (m_thread.joinable()) {
            // The wait releases the mutex, which the thread needs to report that it has finished.
            ended = channel->ended.wait_for(lock, stopWait, [&] { return channel->finished; });
            if (!ended) {
                // Set under the mutex, so the thread either finishes first and is joined, or sees
                // the flag and takes itself off the count.
                channel->abandoned = true;
                channel->owner = nullptr;
                ++abandonedPieces;
            }
        }
    }
    if (m_thread.joinable()) {
        if (ended) {
            m_thread.join();
        } else {
            qCInfo(lcWindow) << "work that cannot be interrupted is left to finish on its own";
            m_thread.detach();
        }
    }
    return ended;
}

int BackgroundWorker::abandonedWork()
{
    return abandonedPieces;
}

int BackgroundWorker::exitCode(int code)
{
    if (abandonedWork() > 0) {
        qCInfo(lcWindow) << "ending without waiting for" << abandonedWork()
                         << "piece(s) of work left running";
        // _Exit skips static destructors, which could destroy objects the remaining threads still
        // use, and need not flush C streams, hence the flush first.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

void BackgroundWorker::serve(const std::shared_ptr<Channel>& channel)
{
    for (;;) {
        {
            std::unique_lock lock(channel->mutex);
            // The condition is tested under the mutex, so work posted before the wait begins is
            // not missed.
            channel->wake.wait(lock, [&] { return channel->quitting || channel->pending; });
            if (channel->quitting)
                break;
        }
        runPending(channel);
    }
    const std::lock_guard lock(channel->mutex);
    channel->finished = true;
    if (channel->abandoned)
        --abandonedPieces;
    channel->ended.notify_all();
}

// Called on the worker's thread or, when none could be started, on the owner's. The mutex is free
// while the piece runs, so post(), cancel() and stop() can reach its stop request.
bool BackgroundWorker::runPending(const std::shared_ptr<Channel>& channel)
{
    Work work;
    unsigned long long generation;
    const auto stop = std::make_shared<StopRequest>();
    {
        const std::lock_guard lock(channel->mutex);
        if (channel->quitting || !channel->pending)
            return false;
        work = std::move(*channel->pending);
        channel->pending.reset();
        generation = channel->generation;
        channel->running = stop;
    }
    Answer answer;
    // Whatever a piece throws ends that piece, never the program.
    try {
        answer = work(*stop);
    } catch (const StopRequest::Stopped&) {
    } catch (const std::exception& error) {
        qCWarning(lcWindow) << "background work failed:" << error.what();
    } catch (...) {
        qCWarning(lcWindow) << "background work failed";
    }
    // Frees what the piece captured before the mutex is taken, so its destructors do not run under
    // the lock.
    work = nullptr;
    const std::lock_guard lock(channel->mutex);
    channel->running.reset();
    // A stopped or failed piece leaves the answer empty. The owner is tested under the mutex
    // because stop() clears it there when it abandons the thread.
    if (answer && channel->owner) {
        BackgroundWorker* owner = channel->owner;
        QMetaObject::invokeMethod(
            owner,
            [owner, channel, generation, answer] { owner->deliver(channel, generation, answer); },
            Qt::QueuedConnection);
    }
    return true;
}

void BackgroundWorker::deliver(const std::shared_ptr<Channel>& channel,
                               unsigned long long generation, const Answer& answer)
{
    // After stop(), m_channel is null or a newer channel, so answers from the old one end here.
    if (channel != m_channel)
        return;
    bool latest;
    {
        const std::lock_guard lock(channel->mutex);
        latest = generation == channel->generation;
    }
    // Called with the mutex released, as the answer may itself call post() or cancel(), which lock
    // it.
    if (latest)
        answer();
}

} // namespace quoralis
