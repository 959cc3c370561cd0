#pragma once

#include <QFrame>
#include <QTimer>

#include <chrono>
#include <functional>

class QLabel;
class QPushButton;

namespace quoralis {

// A short message shown inside the window instead of a dialog: a line of text and one action
// button. Screen readers announce it as it appears (a notification). It goes after a while, or
// with the user's next action elsewhere in the window (a press, or a key other than Tab), but
// stays while the pointer or the keyboard is on it.
class Notice : public QFrame {
    Q_OBJECT
public:
    Notice(QWidget* window, const QString& name);
    ~Notice() override;

    // Shows the text, with the details as its tooltip and description, and the action's button.
    void showMessage(const QString& text, const QString& details, const QString& actionText,
                     std::function<void()> action, std::chrono::milliseconds lifetime);
    QString text() const;
    QPushButton* actionButton() const { return m_button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void expire();

    QLabel* m_text;
    QPushButton* m_button;
    std::function<void()> m_action;
    QTimer m_lifetime;
};

} // namespace quoralis
