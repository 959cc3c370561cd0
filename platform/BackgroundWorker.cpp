#include "platform/BackgroundWorker.h"

namespace quoralis {

BackgroundWorker::BackgroundWorker(QObject* parent) : QObject(parent) {}

BackgroundWorker::~BackgroundWorker()
{
    stop();
}

void BackgroundWorker::post(Work work)
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_generation;
        m_pending = std::move(work);
        if (m_running)
            m_running->request();
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
}

void BackgroundWorker::cancel()
{
    const std::lock_guard lock(m_mutex);
    ++m_generation;
    m_pending.reset();
    if (m_running)
        m_running->request();
}

void BackgroundWorker::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_generation;
        m_pending.reset();
        m_quitting = true;
        if (m_running)
            m_running->request();
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    m_quitting = false;
}

void BackgroundWorker::run()
{
    for (;;) {
        Work work;
        unsigned long long generation;
        auto stop = std::make_shared<StopRequest>();
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quitting || m_pending; });
            if (m_quitting)
                return;
            work = std::move(*m_pending);
            m_pending.reset();
            generation = m_generation;
            m_running = stop;
        }
        Answer answer;
        try {
            answer = work(*stop);
        } catch (const StopRequest::Stopped&) {
        }
        {
            const std::lock_guard lock(m_mutex);
            m_running.reset();
        }
        if (answer)
            QMetaObject::invokeMethod(
                this, [this, generation, answer] { deliver(generation, answer); },
                Qt::QueuedConnection);
    }
}

void BackgroundWorker::deliver(unsigned long long generation, const Answer& answer)
{
    bool latest;
    {
        const std::lock_guard lock(m_mutex);
        latest = generation == m_generation;
    }
    if (latest)
        answer();
}

} // namespace quoralis
