#pragma once

namespace quoralis {

// Lets the window handle the events that are waiting, in the middle of a long action.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void processMessages() = 0;
};

} // namespace quoralis
