#pragma once

#include "platform/FileManager.h"

#include <QObject>

namespace quoralis {

class DocumentOpener;

// Shows a file through the file manager's D-Bus interface, org.freedesktop.FileManager1, which
// opens the file's folder with the file selected; where no file manager answers on the session
// bus, the folder is opened as a document instead.
class DBusFileManager : public QObject, public FileManager {
    Q_OBJECT
public:
    explicit DBusFileManager(DocumentOpener& folders);

    void showFile(const QString& absolutePath) override;

private:
    DocumentOpener& m_folders;
};

} // namespace quoralis
