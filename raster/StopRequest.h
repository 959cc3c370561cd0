#pragma once

#include <atomic>
#include <exception>

namespace quoralis {

// Lets one thread ask a long piece of work running on another to stop. The work checks it at
// points where stopping leaves nothing behind, and unwinds by throwing Stopped, which is never
// shown to the user.
class StopRequest {
public:
    struct Stopped : std::exception {
        const char* what() const noexcept override { return "stopped on request"; }
    };

    StopRequest() = default;
    // A request that is also made whenever the outer one is: for a part of a larger piece.
    explicit StopRequest(const StopRequest* outer) : m_outer(outer) {}
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    void request() { m_requested.store(true, std::memory_order_relaxed); }
    bool requested() const
    {
        return m_requested.load(std::memory_order_relaxed) || (m_outer && m_outer->requested());
    }

    void check() const
    {
        if (requested())
            throw Stopped();
    }

    // A request no one ever makes, for work run to its end.
    static const StopRequest& never()
    {
        static const StopRequest none;
        return none;
    }

private:
    std::atomic<bool> m_requested = false;
    const StopRequest* m_outer = nullptr;
};

} // namespace quoralis
