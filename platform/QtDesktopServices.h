/*
 * Owns one object for each desktop service and hands them out together through services(). The
 * nested classes each implement one service interface, and those that open dialogs keep a parent
 * that setWindow fills in. The order of the members matters, because some are built from others
 * declared before them.
 */
#pragma once

#include "platform/ColorDialogRunner.h"
#include "platform/ConfirmDialogRunner.h"
#include "platform/DBusFileManager.h"
#include "platform/DesktopServices.h"
#include "platform/QtFileDialogRunner.h"
#include "platform/QtPrintDialogRunner.h"
#include "platform/XdgOpener.h"

class QWidget;

namespace quoralis {

// The desktop services as the running program uses them, on Qt.
class QtDesktopServices {
public:
    QtDesktopServices();

    // The window the dialogs and messages belong to.
    void setWindow(QWidget* window);

    // The reference is valid only as long as this object lives.
    DesktopServices& services() { return m_services; }

private:
    // Until setWindow is called the parent is null, and the dialog opens without an owner.
    class ColorDialogs : public ColorDialogRunner {
    public:
        std::optional<TColor> run(TColor initial) override;
        QWidget* parent = nullptr;
    };
    class Confirmations : public ConfirmDialogRunner {
    public:
        bool run(const QString& question, const QString& action) override;
        QWidget* parent = nullptr;
    };
    class Pointer : public PointerState {
    public:
        bool leftButtonDown() const override;
    };
    class Errors : public ErrorReporter {
    public:
        void showError(const QString& message) override;
        QWidget* parent = nullptr;
    };

    class Windows : public WindowSystem {
    public:
        bool cutsAndPlacesWindows() const override;
        bool startSystemMove(QWidget& window) override;
    };

    QtFileDialogRunner m_fileDialogs;
    ColorDialogs m_colorDialogs;
    Confirmations m_confirmations;
    XdgOpener m_documents;
    // Takes m_documents in its initialiser, so it has to be declared after it.
    DBusFileManager m_fileManager{m_documents};
    Pointer m_pointer;
    Errors m_errors;
    Windows m_windows;
    QtPrintDialogRunner m_printing;
    // Declared last, so that the services it is built from already exist.
    DesktopServices m_services;
};

} // namespace quoralis
