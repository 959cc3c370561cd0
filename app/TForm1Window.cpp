// The window among the user's other windows and files: its dialogs start in the folder last used,
// Escape asks before it throws work away, and a right click on the background offers Minimise,
// Move and Close.
#include "app/TForm1.h"
#include "platform/ConfirmDialogRunner.h"
#include "platform/RecentFolder.h"
#include "platform/WindowMenu.h"
#include "raster/Logging.h"

#include <QFileInfo>

namespace quoralis {

bool TForm1::runFileDialog(TFileDialog& dialog)
{
    dialog.InitialDir = RecentFolder::load();
    if (!dialog.Execute())
        return false;
    RecentFolder::store(QFileInfo(dialog.FileName).absolutePath());
    return true;
}

bool TForm1::workWouldBeLost() const
{
    return WizardStep != 0 || m_hasPicture || m_loading;
}

void TForm1::EscapeShortcut()
{
    if (workWouldBeLost() &&
        !m_services.confirmations.run(
            tr("Quit Quoralis? The stamp you are making has not been saved."), tr("Quit")))
        return;
    ImageCancelClick();
}

void TForm1::showWindowMenu(QPoint globalPosition)
{
    if (!m_windowMenu)
        m_windowMenu = new WindowMenu(*this, !m_services.windowSystem.cutsAndPlacesWindows(),
                                      [this] { ImageCancelClick(); });
    qCDebug(lcWindow) << "window menu at" << globalPosition;
    m_windowMenu->popup(globalPosition);
}

} // namespace quoralis
