#pragma once

#include <QString>

namespace quoralis {

// Shows a file to the user in the desktop's file manager, in its folder.
class FileManager {
public:
    virtual ~FileManager() = default;
    virtual void showFile(const QString& absolutePath) = 0;
};

} // namespace quoralis
