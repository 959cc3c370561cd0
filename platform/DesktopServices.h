#pragma once

#include "platform/DocumentOpener.h"
#include "platform/ErrorReporter.h"
#include "platform/FileManager.h"
#include "platform/PointerState.h"
#include "platform/PrintDialogRunner.h"
#include "platform/WindowSystem.h"

namespace quoralis {

class ColorDialogRunner;
class ConfirmDialogRunner;
class FileDialogRunner;

// The desktop services the window uses, each replaceable by a test's stand-in.
struct DesktopServices {
    FileDialogRunner& fileDialogs;
    ColorDialogRunner& colorDialogs;
    ConfirmDialogRunner& confirmations;
    DocumentOpener& documents;
    FileManager& fileManager;
    PointerState& pointer;
    ErrorReporter& errors;
    WindowSystem& windowSystem;
    PrintDialogRunner& printing;
};

} // namespace quoralis
