#pragma once

#include <QString>

#include <functional>

namespace quoralis {

// Opens a document (or a folder) with the program the desktop associates with its type, returning
// at once. The desktop answers later: when it found no program for the document, or the program
// could not start, `failed` is called on the window's thread.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void open(const QString& absolutePath, std::function<void()> failed) = 0;
};

} // namespace quoralis
