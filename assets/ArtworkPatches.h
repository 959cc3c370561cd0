#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QMap>
#include <QString>

#include <cstring>

namespace quoralis {

// How the program carries the pictures of a language: for each picture whose words make it
// differ from the English one, only the part that differs, as a PNG file whose offset says where
// it lies, by picture name ("btnHelp", "btnHelp@2x"); a picture whose words need another size
// than the English one (a label on two lines) comes whole, marked so in its text. The whole is a
// QMap<QString, QByteArray> written with QDataStream.
struct ArtworkPatches {
    using Patches = QMap<QString, QByteArray>;
    static constexpr char WholeKey[] = "Whole";

    static QByteArray encode(const Patches& patches)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << patches;
        return bytes;
    }

    // The patches, or none when the bytes are not such a map.
    static Patches decode(const QByteArray& bytes)
    {
        Patches patches;
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_6_0);
        in >> patches;
        return in.status() == QDataStream::Ok ? patches : Patches();
    }

    // The English picture with the patch laid over it, or the whole picture a patch marked whole
    // holds; the English picture as it is when the patch does not lie wholly inside it.
    static QImage apply(const QImage& english, const QByteArray& patchFile)
    {
        const QImage patch = QImage::fromData(patchFile, "PNG");
        if (!patch.isNull() && !patch.text(QLatin1String(WholeKey)).isEmpty())
            return patch.convertToFormat(english.format());
        const QRect place(patch.offset(), patch.size());
        if (patch.isNull() || !english.rect().contains(place))
            return english;
        QImage result = english.copy();
        const QImage piece = patch.convertToFormat(result.format());
        const int bytesPerPixel = result.depth() / 8;
        for (int y = 0; y < piece.height(); ++y)
            std::memcpy(result.scanLine(place.top() + y) + place.left() * bytesPerPixel,
                        piece.constScanLine(y), std::size_t(piece.width()) * bytesPerPixel);
        return result;
    }
};

} // namespace quoralis
