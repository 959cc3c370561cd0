#pragma once

#include <QString>

namespace quoralis {

// Asks the user to confirm an action in a dialog; Qt's message box, or a test's stand-in.
class ConfirmDialogRunner {
public:
    virtual ~ConfirmDialogRunner() = default;
    // Whether the user chose the action (the button named `action`); Cancel is the default answer.
    virtual bool run(const QString& question, const QString& action) = 0;
};

} // namespace quoralis
