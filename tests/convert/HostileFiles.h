#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// Small PNG, WebP, TIFF and HEIF files made to cost far more than their picture, or to probe how
// a reader takes their boxes, written at test time (and by bench_hostile, which measures them).
// They take the tools' own output (Qt's writers, heif-enc) and add or change the chunks, tags and
// boxes around the picture.
namespace quoralis::hostile {

// --- PNG ---
// A chunk with its length and checksum.
QByteArray pngChunk(const char* type, const QByteArray& data);
// The picture as Qt writes it, with chunks after its header chunk and before its end chunk.
QByteArray pngWith(const QImage& picture, const QByteArray& afterHeader,
                   const QByteArray& beforeEnd = {});
// A "zTXt" chunk whose text decompresses to that many bytes.
QByteArray compressedTextChunk(qsizetype decompressedBytes);

// --- WebP ---
// A RIFF chunk, padded to an even length.
QByteArray riffChunk(const char* type, const QByteArray& data);
// The picture as Qt writes it (lossless), in the extended layout: a "VP8X" chunk giving its
// canvas, the chunks before the picture, the picture, the chunks after it.
QByteArray webpWith(const QImage& picture, const QByteArray& before, const QByteArray& after = {});

// --- TIFF ---
// An uncompressed 8-bit RGB little-endian TIFF of the picture; `extraTags` (tag, type, count,
// value or offset) are added to its directory. Its strips claim `stripBytes` when that is not 0.
struct TiffTag {
    std::uint16_t tag, type;
    std::uint32_t count, value;
};
QByteArray tiffWith(const QImage& picture, const std::vector<TiffTag>& extraTags = {},
                    std::uint32_t stripBytes = 0);

// --- HEIF ---
QByteArray box(const char* type, const QByteArray& payload);
QByteArray fullBox(const char* type, int version, int flags, const QByteArray& payload);
QByteArray ispe(std::uint32_t width, std::uint32_t height);
QByteArray irot(int quarterTurnsAnticlockwise);
QByteArray imir(int axis);
QByteArray alphaAuxC();
// An "ipma" box: each item with the 1-based indices of its properties.
QByteArray ipma(const QList<std::pair<std::uint32_t, QList<int>>>& entries);
// A reference box of an "iref": "dimg", "auxl", "thmb".
QByteArray reference(const char* type, std::uint32_t from, const QList<std::uint32_t>& to);
// The data of a grid item and of an overlay item, 32-bit sizes.
QByteArray gridData(int rows, int columns, std::uint32_t width, std::uint32_t height);
QByteArray overlayData(std::uint32_t width, std::uint32_t height, int layers);

// A HEVC picture as heif-enc codes it, to be placed as an item: its "hvcC" configuration box and
// its data. Made once per process for each size, from the picture of the first call.
struct CodedPicture {
    QByteArray configuration;
    QByteArray data;
    QSize size;
};
const CodedPicture& codedPicture(const QImage& picture);
// A sequence parameter set (a NAL unit, cut short after the picture's size) declaring pictures
// of that size.
QByteArray hevcParameterSetDeclaring(std::uint32_t width, std::uint32_t height);
// An "hvcC" box holding each NAL unit in an array of its own, of the unit type given.
QByteArray hevcConfiguration(const QList<std::pair<int, QByteArray>>& arrays);
// An "hvcC" box whose only parameter set declares pictures of that size.
QByteArray hevcConfigurationDeclaring(std::uint32_t width, std::uint32_t height);

// An AV1 sequence header (an OBU) declaring pictures of that size, and an "av1C" box holding
// such OBUs.
QByteArray av1SequenceHeaderDeclaring(std::uint32_t width, std::uint32_t height);
QByteArray av1Configuration(const QByteArray& units = {});

// A HEIF file put together from its parts. The properties are the "ipco" boxes; the items'
// data go into "mdat" in order, located by an "iloc" box.
struct HeifFile {
    struct Item {
        std::uint32_t id;
        QByteArray type; // "hvc1", "grid", "iovl"
        QByteArray data;
        bool hidden = false;
        std::uint32_t claimedSize = 0; // what "iloc" says the data takes, when not 0
    };
    std::uint32_t primary = 1;
    std::vector<Item> items;
    QList<QByteArray> properties;
    QList<QByteArray> associations; // whole "ipma" boxes, in order
    QList<QByteArray> references;   // boxes of the "iref" box
    QByteArray build() const;
};

// A file whose primary picture is made of one coded tile repeated in a grid, declared as
// `width` x `height` by the grid while its image-size property says the tile's size.
QByteArray heifGrid(const QImage& tile, std::uint32_t width, std::uint32_t height, int rows = 1,
                    int columns = 1, const char* derivation = "grid");

} // namespace quoralis::hostile
