/*
 * Implements the smaller desktop services with Qt: modal boxes for colours, questions and errors,
 * the state of the mouse buttons, and moves of a window. setWindow gives the dialogs their parent,
 * so it should be called before the first of them is to open over the window. Each modal service
 * creates its KeyboardReturn before the dialog, so that it is destroyed after a dialog object
 * declared below it.
 */
#include "platform/QtDesktopServices.h"

#include "platform/KeyboardReturn.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace quoralis {

// The services are passed by position, so this order has to match what DesktopServices expects.
QtDesktopServices::QtDesktopServices()
    : m_services{m_fileDialogs, m_colorDialogs, m_confirmations, m_documents, m_fileManager,
                 m_pointer,     m_errors,       m_windows,       m_printing}
{
}

void QtDesktopServices::setWindow(QWidget* window)
{
    m_fileDialogs.setParent(window);
    m_colorDialogs.parent = window;
    m_confirmations.parent = window;
    m_errors.parent = window;
    m_printing.parent = window;
}

std::optional<TColor> QtDesktopServices::ColorDialogs::run(TColor initial)
{
    const KeyboardReturn afterwards(parent);
    // Qt's own dialog: the desktop's native chooser misbehaves inside Qt's modal loop on some
    // desktops.
    const QColor chosen = QColorDialog::getColor(toQColor(initial), parent, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour, which must not be converted as if it had been
    // chosen.
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

bool QtDesktopServices::Confirmations::run(const QString& question, const QString& action)
{
    const KeyboardReturn afterwards(parent);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question,
                    QMessageBox::NoButton, parent);
    QPushButton* const confirm = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* const cancel = box.addButton(QMessageBox::Cancel);
    // Return and Escape both keep the user's work.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Only the action's own button gives true; Escape or closing the box counts as Cancel.
    return box.clickedButton() == confirm;
}

bool QtDesktopServices::Pointer::leftButtonDown() const
{
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

void QtDesktopServices::Errors::showError(const QString& message)
{
    const KeyboardReturn afterwards(parent);
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, parent);
    box.exec();
}

bool QtDesktopServices::Windows::cutsAndPlacesWindows() const
{
    // Wayland does not let a program place its own top-level windows. The prefix also covers
    // platform names such as "wayland-egl".
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool QtDesktopServices::Windows::startSystemMove(QWidget& window)
{
    // The handle is null until the widget has a native window; the move is then reported as not
    // started.
    QWindow* handle = window.windowHandle();
    return handle && handle->startSystemMove();
}

} // namespace quoralis
