/*
 * Delegates the dialog to its runner; an empty result counts as cancelled and leaves FileName
 * untouched.
 */
#include "platform/TFileDialog.h"

#include "platform/FileDialogRunner.h"

namespace quoralis {

bool TFileDialog::Execute()
{
    const QString chosen = m_runner->run(*this);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

} // namespace quoralis
