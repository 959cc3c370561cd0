#pragma once

namespace quoralis {

// The physical state of the pointer's buttons at the moment of the call.
class PointerState {
public:
    virtual ~PointerState() = default;
    virtual bool leftButtonDown() const = 0;
};

} // namespace quoralis
