/*
 * Offers Color to the runner as the starting colour and replaces it only when a colour comes back.
 */
#include "platform/TColorDialog.h"

#include "platform/ColorDialogRunner.h"

namespace quoralis {

bool TColorDialog::Execute()
{
    const std::optional<TColor> chosen = m_runner->run(Color);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

} // namespace quoralis
