#pragma once

#include <QWidget>

class QLabel;

namespace quoralis {

// The preview pane of the file dialogs: a small picture of the file under the cursor and its size.
class PicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget* parent = nullptr);

    void showFile(const QString& path);

private:
    QLabel* m_picture;
    QLabel* m_caption;
};

} // namespace quoralis
