/*
 * Worker threads claim photos by index from one shared counter, decode them without holding the
 * lock, and queue each result, picture or error text, for the thread that calls next(). One mutex
 * guards the counters, the current name and the queue, and one condition variable serves both
 * directions: room in the queue and a photo ready. A photo that fails is queued like a good one,
 * so finished() can still become true; one that is stopped is not queued.
 */
#include "app/PhotoLoads.h"

#include "convert/PictureLoader.h"
#include "raster/AppError.h"

#include <new>

namespace quoralis {

PhotoLoads::PhotoLoads(const QStringList& photos, int threads, const StopRequest& stop)
    : m_photos(photos), m_outerStop(stop), m_stop(&stop), m_waitingLimit(size_t(threads))
{
    // Started in the body, when every member that work() uses is already built.
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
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
    for (;;) {
        Loaded loaded;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(
                lock, [this] { return m_stop.requested() || m_ready.size() < m_waitingLimit; });
            if (m_stop.requested() || m_nextToRead == m_photos.size())
                return;
            // Claimed under the lock, so no two threads read the same photo.
            loaded.index = m_nextToRead++;
            m_current = m_photos[loaded.index];
        }
        try {
            loaded.picture = PictureLoader::load(m_photos[loaded.index], m_stop);
        } catch (const StopRequest::Stopped&) {
            return;
        } catch (const AppError& error) {
            loaded.error = error.message();
        } catch (const std::bad_alloc&) {
            loaded.error = AppError::outOfMemory().message();
        } catch (const std::exception& error) {
            loaded.error = QString::fromLocal8Bit(error.what());
        }
        {
            std::lock_guard lock(m_mutex);
            m_ready.push_back(std::move(loaded));
        }
        m_changed.notify_all();
    }
}

std::optional<PhotoLoads::Loaded> PhotoLoads::next(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    // A stop asked from outside (a signal) cannot wake this wait, hence the limited wait.
    m_changed.wait_for(lock, wait, [this] { return !m_ready.empty() || m_outerStop.requested(); });
    // The queue decides, not the wait's result: a photo already read is still handed out after a
    // stop.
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
    return m_handedOut == m_photos.size();
}

QString PhotoLoads::current() const
{
    std::lock_guard lock(m_mutex);
    return m_current;
}

} // namespace quoralis
