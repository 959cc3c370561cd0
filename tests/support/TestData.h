#pragma once

#include "TBitmap.h"

#include <QByteArray>
#include <QString>

namespace quoralis::test {

// Path of a file under tests/data.
QString dataPath(const QString& relative);

// Path of a file under tests/data/corpora, the public BMP and JPEG corpora.
QString corpusPath(const QString& relative);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// A surface of the given size whose every pixel is one colour.
TBitmap solidBitmap(int width, int height, TColor color);

// A surface whose pixels all differ from their neighbours, so that misplaced pixels show.
TBitmap patternBitmap(int width, int height);

} // namespace quoralis::test
