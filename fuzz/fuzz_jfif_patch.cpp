// PatchJfifDensity on small files: the file keeps its length, and only the five density bytes
// after the first "JFIF\0" of its first 50 bytes change, as the in-memory patch predicts.
#include "convert/PatchJfifDensity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdlib>
#include <cstring>

// Scratch files in memory where there is such a folder: on ext4, a file cut to nothing and
// written again is flushed to disk when closed, which would slow each run a hundredfold.
static QString scratchTemplate()
{
    const QString folder =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return folder + QStringLiteral("/quoralis-fuzz-XXXXXX");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryFile file(scratchTemplate());
    if (size < 4 || size > 4 + 64 || !(file.isOpen() || file.open()))
        return 0;
    const auto horizontal = std::uint16_t(data[0] << 8 | data[1]),
               vertical = std::uint16_t(data[2] << 8 | data[3]);
    const QByteArray before(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    file.resize(0);
    file.seek(0);
    file.write(before);
    file.flush();
    quoralis::PatchJfifDensity(file.fileName(), horizontal, vertical);
    QFile patched(file.fileName());
    if (!patched.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray after = patched.readAll();

    QByteArray expected = before;
    const std::span bytes(reinterpret_cast<std::uint8_t*>(expected.data()),
                          std::size_t(expected.size()));
    const int k = quoralis::findJfifIdentifier(bytes);
    if (quoralis::patchJfifDensityInMemory(bytes, horizontal, vertical) && (k < 0 || k > 45))
        std::abort();
    for (qsizetype i = 0; i < expected.size(); ++i)
        if (expected[i] != before[i] && (i < k + 7 || i > k + 11))
            std::abort();
    if (after != expected)
        std::abort();
    return 0;
}
