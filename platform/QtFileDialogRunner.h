#pragma once

#include "platform/FileDialogRunner.h"

class QWidget;

namespace quoralis {

// Qt's own file dialog (not the desktop's native one, which cannot hold a preview pane), with a
// picture preview beside the list.
class QtFileDialogRunner : public FileDialogRunner {
public:
    explicit QtFileDialogRunner(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    QString run(const TFileDialog& dialog) override;

private:
    QWidget* m_parent;
};

} // namespace quoralis
