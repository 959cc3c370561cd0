/*
 * Catches SIGINT and SIGTERM while an instance lives, noting the signal and passing a stop request
 * on, and puts the earlier handlers back at the end. The handler can reach only file-level state,
 * which is why instances must not overlap.
 */
#include "platform/InterruptRequest.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace quoralis {

namespace {

// Only what is safe in a signal handler: lock-free atomic stores.
std::atomic<StopRequest*> stopToRequest = nullptr;
volatile std::sig_atomic_t signalCame = 0;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void requestStop(int signal)
{
    signalCame = signal;
    if (StopRequest* stop = stopToRequest.load())
        stop->request();
}

} // namespace

InterruptRequest::InterruptRequest(StopRequest& stop)
{
    // Set before the handlers are installed, so that a signal arriving at once finds the stop
    // request in place.
    signalCame = 0;
    stopToRequest = &stop;
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &m_previousInterrupt);
    sigaction(SIGTERM, &action, &m_previousTerminate);
}

InterruptRequest::~InterruptRequest()
{
    // The handlers go back before the pointer is cleared, so a signal in between gets its earlier
    // handling.
    sigaction(SIGINT, &m_previousInterrupt, nullptr);
    sigaction(SIGTERM, &m_previousTerminate, nullptr);
    stopToRequest = nullptr;
}

int InterruptRequest::signal() const
{
    return signalCame;
}

void InterruptRequest::endBySignal() const
{
    const int signal = signalCame;
    // Without the default action back in place, raise would only run requestStop again.
    std::signal(signal, SIG_DFL);
    raise(signal);
    // Only reached when the signal is blocked.
    std::_Exit(128 + signal);
}

} // namespace quoralis
