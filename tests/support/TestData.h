#pragma once

#include "raster/TBitmap.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <ostream>

// Qt strings in failure messages read as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace quoralis {

// Surfaces in failure messages read as their size.
void PrintTo(const TBitmap& bitmap, std::ostream* os);

} // namespace quoralis

namespace quoralis::test {

// Path of a file under tests/data.
QString dataPath(const QString& relative);

// Path of a file under tests/data/corpora, the public BMP and JPEG corpora.
QString corpusPath(const QString& relative);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// A surface of the given size whose every pixel is one colour.
TBitmap solidBitmap(int width, int height, TColor color);

// The message of the AppError that action throws, or "" when it throws none.
QString errorOf(const std::function<void()>& action);

// "Arial" (Liberation Sans under the tests' fonts) at a cell height, in a colour.
TFont arial(int height, TColor color = clBlack);

// A surface whose pixels all differ from their neighbours, so that misplaced pixels show.
TBitmap patternBitmap(int width, int height);

} // namespace quoralis::test
