/*
 * Builds the menu as a child of the window, which is also each action's context, so no action
 * reaches a window already destroyed.
 */
#include "platform/WindowMenu.h"

#include "platform/TForm.h"

namespace quoralis {

WindowMenu::WindowMenu(TForm& window, bool offerMove, std::function<void()> close) : QMenu(&window)
{
    setObjectName(QStringLiteral("windowMenu"));
    addAction(tr("Minimise"), &window, &QWidget::showMinimized);
    if (offerMove)
        addAction(tr("Move"), &window, &TForm::armSystemMove);
    addSeparator();
    addAction(tr("Close"), &window, std::move(close));
}

} // namespace quoralis
