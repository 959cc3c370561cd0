#pragma once

#include "raster/StopRequest.h"

#include <csignal>

namespace quoralis {

// While it lives, Ctrl+C (SIGINT) and SIGTERM ask the work to stop instead of ending the process
// in the middle of writing a file. Once the work has stopped, endBySignal ends the process by the
// signal that came, so that a shell running it in a loop stops too. One at a time.
class InterruptRequest {
public:
    explicit InterruptRequest(StopRequest& stop);
    ~InterruptRequest();
    InterruptRequest(const InterruptRequest&) = delete;
    InterruptRequest& operator=(const InterruptRequest&) = delete;

    // The signal that came, or 0.
    int signal() const;

    // Ends the process by the signal that came, as its default action does.
    [[noreturn]] void endBySignal() const;

private:
    struct sigaction m_previousInterrupt {};
    struct sigaction m_previousTerminate {};
};

} // namespace quoralis
