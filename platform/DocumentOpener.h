#pragma once

#include <QString>

namespace quoralis {

// Opens a document with the program the desktop associates with its type, returning at once;
// false when the desktop could not hand the document to any program.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool open(const QString& absolutePath) = 0;
};

} // namespace quoralis
