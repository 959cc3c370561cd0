// The plainest way to print a sheet of stamps with Qt, that `quoralis sheet` is timed against:
// Qt's own JPEG reader, then QPdfWriter drawing the picture once per place in a 4 × 9 grid on A4.
//   bench_sheet_reference <stamp.jpg> <sheet.pdf>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: bench_sheet_reference <stamp.jpg> <sheet.pdf>\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QImage stamp(QString::fromLocal8Bit(argv[1]));
    if (stamp.isNull())
        return 1;
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    QPainter painter(&writer);
    // Points, as the sheet is laid out; stamps of 139.2 × 79.2 points, 5.76 points apart.
    painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 4; ++column)
            painter.drawImage(QRectF(7.4 + column * 144.96, 35.1 + row * 84.96, 139.2, 79.2),
                              stamp);
    return painter.end() ? 0 : 1;
}
