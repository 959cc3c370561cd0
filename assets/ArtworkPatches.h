#pragma once

#include "assets/ArtworkPixels.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QString>

#include <cstring>

namespace quoralis {

// The part of a picture that a language's words change: the rectangle in which the translated
// picture differs from the English one, its pixels as ArtworkPixels lays them out, and where it
// lies; or, for a picture whose words need another size than the English one (a label on two
// lines), the whole translated picture.
struct ArtworkPatch {
    QPoint offset;
    bool whole = false;
    QByteArray pixels;

    // The English picture with the patch laid over it, or the whole picture a whole patch holds;
    // the English picture as it is when the patch does not lie inside it.
    QImage applyTo(const QImage& english) const
    {
        const QImage piece = ArtworkPixels::decode(pixels);
        if (whole && !piece.isNull())
            return piece;
        const QRect place(offset, piece.size());
        if (piece.isNull() || piece.format() != english.format() || !english.rect().contains(place))
            return english;
        QImage result = english.copy();
        const int bytesPerPixel = result.depth() / 8;
        for (int y = 0; y < piece.height(); ++y)
            std::memcpy(result.scanLine(place.top() + y) + place.left() * bytesPerPixel,
                        piece.constScanLine(y), std::size_t(piece.width()) * bytesPerPixel);
        return result;
    }
};

// How the program carries the pictures of a language: its patches by picture name ("btnHelp",
// "btnHelp@2x"), written with QDataStream. The resource that holds them is compressed as a
// whole, which packs the pixels of a language tighter than a PNG file for each would.
struct ArtworkPatches {
    using Patches = QMap<QString, ArtworkPatch>;

    static QByteArray encode(const Patches& patches)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << quint32(patches.size());
        for (auto patch = patches.cbegin(); patch != patches.cend(); ++patch)
            out << patch.key() << patch->offset << patch->whole << patch->pixels;
        return bytes;
    }

    // The patches, or none when the bytes are not such a map.
    static Patches decode(const QByteArray& bytes)
    {
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_6_0);
        quint32 count = 0;
        in >> count;
        Patches patches;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QString name;
            ArtworkPatch patch;
            in >> name >> patch.offset >> patch.whole >> patch.pixels;
            patches.insert(name, patch);
        }
        return in.status() == QDataStream::Ok ? patches : Patches();
    }
};

} // namespace quoralis
