#pragma once

#include <QString>

namespace quoralis {

// Opens a document with the program the desktop associates with its type, returning at once.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void open(const QString& absolutePath) = 0;
};

} // namespace quoralis
