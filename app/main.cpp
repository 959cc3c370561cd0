#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quoralis"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quoralis"));
    window.setFixedSize(760, 581);
    window.show();
    return application.exec();
}
