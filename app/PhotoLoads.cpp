/*
 * Shares a list of photos among worker threads and queues the results for one consumer. Under the
 * mutex, a worker takes the next index, then reads that photo with the lock free and queues it;
 * next() takes from the front of the queue. The one condition variable serves both directions: a
 * photo ready, and room in the queue.
 */
#include "app/PhotoLoads.h"

#include "convert/PictureLoader.h"
#include "raster/Logging.h"

#include <system_error>

namespace quoralis {

PhotoLoads::PhotoLoads(const QStringList& photos, int threads, const StopRequest& stop,
                       const BackgroundWorker::ThreadLauncher& launch)
    : m_photos(photos), m_outerStop(stop), m_stop(&stop), m_waitingLimit(size_t(threads))
{
    // Room for every thread first: a thread started but not yet kept would end the program.
    m_threads.reserve(size_t(threads));
    try {
        for (int i = 0; i < threads; ++i)
            m_threads.push_back(launch([this] { work(); }));
    } catch (const std::system_error& error) {
        qCWarning(lcLoading) << "only" << m_threads.size() << "of" << threads
                             << "threads could be started (" << error.what() << ")";
    }
}

PhotoLoads::~PhotoLoads()
{
    m_stop.request();
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void PhotoLoads::work()
{
    // Room is looked for before a photo is taken, not when it is queued: with two threads and one
    // photo waiting, both may read on and leave three.
    for (;;) {
        std::optional<qsizetype> index;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(
                lock, [this] { return m_stop.requested() || m_ready.size() < m_waitingLimit; });
            index = take();
        }
        std::optional<Loaded> loaded = index ? read(*index) : std::nullopt;
        if (!loaded)
            return;
        {
            std::lock_guard lock(m_mutex);
            m_ready.push_back(std::move(*loaded));
        }
        // Wakes all, because workers and the consumer wait on the same variable and a single
        // wake-up could reach the wrong one.
        m_changed.notify_all();
    }
}

// The caller must hold the lock; that is what gives each photo to one thread only.
std::optional<qsizetype> PhotoLoads::take()
{
    if (m_stop.requested() || m_nextToRead == m_photos.size())
        return std::nullopt;
    m_current = m_photos[m_nextToRead];
    return m_nextToRead++;
}

std::optional<PhotoLoads::Loaded> PhotoLoads::read(qsizetype index)
{
    Loaded loaded;
    loaded.index = index;
    try {
        loaded.picture = PictureLoader::load(m_photos[index], m_stop);
    } catch (const StopRequest::Stopped&) {
        // A stopped read is no failure of the photo, so no message is made for it.
        return std::nullopt;
    } catch (...) {
        // Catches everything, since an exception leaving a thread would end the program.
        loaded.error = PictureLoader::failureOf(m_photos[index]).message();
    }
    return loaded;
}

std::optional<PhotoLoads::Loaded> PhotoLoads::next(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    if (m_threads.empty()) {
        // No thread could be started: the photo is read here, with the lock free meanwhile.
        const std::optional<qsizetype> index = take();
        lock.unlock();
        std::optional<Loaded> loaded = index ? read(*index) : std::nullopt;
        lock.lock();
        if (loaded)
            ++m_handedOut;
        return loaded;
    }
    // A stop asked from outside (a signal) cannot wake this wait, hence the limited wait.
    m_changed.wait_for(lock, wait, [this] { return !m_ready.empty() || m_outerStop.requested(); });
    // The wait also ends on timeout or a stop; a photo already queued is still handed out then.
    if (m_ready.empty())
        return std::nullopt;
    Loaded loaded = std::move(m_ready.front());
    m_ready.pop_front();
    ++m_handedOut;
    lock.unlock();
    m_changed.notify_all();
    return loaded;
}

bool PhotoLoads::finished() const
{
    std::lock_guard lock(m_mutex);
    // Failed photos count too. After a stop the total may never be reached, so a loop on this must
    // also watch the stop.
    return m_handedOut == m_photos.size();
}

QString PhotoLoads::current() const
{
    std::lock_guard lock(m_mutex);
    return m_current;
}

} // namespace quoralis
