#pragma once

#include "platform/DocumentOpener.h"

#include <QObject>

namespace quoralis {

// Opens documents through the desktop's own opener, xdg-open, which hands them to the desktop's
// tools (or the portal, in a sandbox) and says by its exit status whether a program took them.
// Without a desktop environment xdg-open runs the program itself and exits only when it does, so
// an opener still running is a success so far; one still running when this object goes is left
// to finish on its own.
class XdgOpener : public QObject, public DocumentOpener {
    Q_OBJECT
public:
    explicit XdgOpener(QString program = QStringLiteral("xdg-open"));
    ~XdgOpener() override;

    void open(const QString& absolutePath, std::function<void()> failed) override;

private:
    QString m_program;
};

} // namespace quoralis
