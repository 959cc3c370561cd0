// Writes the Display P3 ICC profile that phones embed in their photos:
//   bench_profile <out.icc>
#include <QColorSpace>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_profile <out.icc>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray profile = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    return file.open(QIODevice::WriteOnly) && file.write(profile) == profile.size() ? 0 : 1;
}
