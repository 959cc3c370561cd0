#pragma once

#include <QString>

namespace quoralis {

// Shows an error message to the user.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void showError(const QString& message) = 0;
};

} // namespace quoralis
