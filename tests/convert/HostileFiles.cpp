/*
 * Builds picture files byte by byte around a really encoded picture, so that a container can claim
 * sizes, chunks or tiles its picture does not have. Small helpers turn integers, checksums and
 * length-prefixed chunks or boxes into byte arrays, and the format functions nest and join these
 * into whole files. Lengths are counted from the bytes given unless the caller passes a claimed
 * one. HEVC tiles come from the heif-enc program and are kept per size for the life of the
 * process, while the HEVC and AV1 headers declaring other sizes are written bit by bit.
 */
#include "tests/convert/HostileFiles.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <map>

namespace quoralis::hostile {

namespace {

// Keeps the last bytes of the four, which are the low-order ones here: 258 in two bytes gives 01
// 02. A value too big for the count loses its high bytes silently.
QByteArray bigEndian(std::uint32_t value, int bytes = 4)
{
    QByteArray out(4, 0);
    qToBigEndian(value, out.data());
    return out.right(bytes);
}

// Low-order bytes come first in this order, so the left end is kept: 63 in three bytes gives 3F 00
// 00.
QByteArray littleEndian(std::uint32_t value, int bytes = 4)
{
    QByteArray out(4, 0);
    qToLittleEndian(value, out.data());
    return out.left(bytes);
}

std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray encoded(const QImage& picture, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

// The first box of a type anywhere in the bytes, header included.
QByteArray boxNamed(const QByteArray& file, const char* type)
{
    // The length stands in the four bytes before the type. Searching the bytes reaches a nested
    // box without parsing its parents; a type not found gives -1 - 4, which the next test turns
    // into an empty result.
    const qsizetype at = file.indexOf(type) - 4;
    if (at < 0)
        return {};
    return file.mid(at, qFromBigEndian<quint32>(file.constData() + at));
}

} // namespace

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    // The checksum covers type and data but not the length, and the length counts the data alone.
    const QByteArray typed = QByteArray(type, 4) + data;
    return bigEndian(std::uint32_t(data.size())) + typed + bigEndian(crc32(typed));
}

QByteArray pngWith(const QImage& picture, const QByteArray& afterHeader,
                   const QByteArray& beforeEnd)
{
    // Cuts Qt's file at fixed places: the header chunk is 25 bytes (length 4, type 4, data 13,
    // checksum 4) and the end chunk, having no data, is 12. Whatever Qt wrote between them is kept
    // in order.
    const QByteArray png = encoded(picture, "PNG");
    constexpr qsizetype headerEnd = 8 + 25; // the signature and the header chunk
    constexpr qsizetype endChunk = 12;
    return png.left(headerEnd) + afterHeader +
           png.mid(headerEnd, png.size() - headerEnd - endChunk) + beforeEnd + png.right(endChunk);
}

QByteArray compressedTextChunk(qsizetype decompressedBytes)
{
    // qCompress puts the size before zlib's stream.
    const QByteArray stream = qCompress(QByteArray(decompressedBytes, 'a'), 9).mid(4);
    // Keyword, its null and compression method 0 make nine bytes; the explicit length keeps the
    // constructor from stopping at the first null.
    return pngChunk("zTXt", QByteArray("Comment\0\0", 9) + stream);
}

QByteArray riffChunk(const char* type, const QByteArray& data)
{
    const QByteArray chunk = QByteArray(type, 4) + littleEndian(std::uint32_t(data.size())) + data;
    // The length written leaves out the padding byte: three bytes of data give a length of 3 and a
    // chunk of 12 bytes.
    return data.size() % 2 ? chunk + '\0' : chunk;
}

QByteArray webpWith(const QImage& picture, const QByteArray& before, const QByteArray& after)
{
    // Qt writes the simple layout: the RIFF header, then the one picture chunk.
    const QByteArray picturePart = encoded(picture, "WEBP", 100).mid(12);
    std::uint32_t flags = 0;
    for (const QByteArray& chunks : {before, after}) {
        flags |= chunks.contains("ICCP") ? 0x20 : 0;
        flags |= chunks.contains("EXIF") ? 0x08 : 0;
    }
    // The canvas sides are stored less one in three bytes each, so 64 is written as 63.
    const QByteArray canvas = littleEndian(flags) +
                              littleEndian(std::uint32_t(picture.width() - 1), 3) +
                              littleEndian(std::uint32_t(picture.height() - 1), 3);
    // The chunks are joined as given, without a check or padding, so a caller can pass a bare
    // chunk header with a false length. The RIFF length below counts "WEBP" but not the eight
    // bytes before it.
    const QByteArray payload = "WEBP" + riffChunk("VP8X", canvas) + before + picturePart + after;
    return "RIFF" + littleEndian(std::uint32_t(payload.size())) + payload;
}

QByteArray tiffWith(const QImage& picture, const std::vector<TiffTag>& extraTags,
                    std::uint32_t stripBytes)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    // Qt pads each row to a multiple of four bytes, so only the pixel bytes are copied: a row 5
    // pixels wide takes 15 of its 16.
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    // The map sorts the tags by number, as a TIFF directory must list them.
    std::map<std::uint16_t, TiffTag> tags;
    for (const TiffTag& tag : extraTags)
        tags[tag.tag] = tag;
    // The ten are the tags of the list below. An extra tag must not repeat one of their numbers:
    // emplace would keep the extra one, and the count and offsets would no longer fit the
    // directory.
    const std::uint32_t entries = std::uint32_t(tags.size()) + 10;
    // Header 8, entry count 2, 12 per entry, next-directory offset 4: without extra tags the bit
    // depths stand at 134 and the pixels at 140.
    const std::uint32_t bitsAt = 8 + 2 + 12 * entries + 4;
    const std::uint32_t pixelsAt = bitsAt + 6;
    const auto width = std::uint32_t(rgb.width()), height = std::uint32_t(rgb.height());
    // The whole picture is one strip. Three bit depths do not fit in an entry's four value bytes,
    // so tag 258 holds their offset instead.
    for (const TiffTag& tag : std::vector<TiffTag>{
             {256, 4, 1, width},
             {257, 4, 1, height},
             {258, 3, 3, bitsAt},
             {259, 3, 1, 1}, // no compression
             {262, 3, 1, 2}, // RGB
             {273, 4, 1, pixelsAt},
             {277, 3, 1, 3},
             {278, 4, 1, height},
             {279, 4, 1, stripBytes ? stripBytes : std::uint32_t(pixels.size())},
             {284, 3, 1, 1}, // interleaved
         })
        tags.emplace(tag.tag, tag);
    QByteArray file = "II" + littleEndian(42, 2) + littleEndian(8) + littleEndian(entries, 2);
    for (const auto& [number, tag] : tags)
        file += littleEndian(tag.tag, 2) + littleEndian(tag.type, 2) + littleEndian(tag.count) +
                littleEndian(tag.value);
    file += littleEndian(0); // no other directory
    file += littleEndian(8, 2) + littleEndian(8, 2) + littleEndian(8, 2);
    return file + pixels;
}

QByteArray box(const char* type, const QByteArray& payload)
{
    // A box's length counts its own eight-byte header, so an empty payload gives 8.
    return bigEndian(std::uint32_t(payload.size() + 8)) + QByteArray(type, 4) + payload;
}

QByteArray fullBox(const char* type, int version, int flags, const QByteArray& payload)
{
    return box(type, char(version) + bigEndian(std::uint32_t(flags), 3) + payload);
}

QByteArray ispe(std::uint32_t width, std::uint32_t height)
{
    return fullBox("ispe", 0, 0, bigEndian(width) + bigEndian(height));
}

QByteArray irot(int quarterTurnsAnticlockwise)
{
    return box("irot", QByteArray(1, char(quarterTurnsAnticlockwise)));
}

QByteArray imir(int axis)
{
    return box("imir", QByteArray(1, char(axis)));
}

QByteArray alphaAuxC()
{
    // The 27 bytes take in the terminating null, which belongs to the string in the box.
    return fullBox("auxC", 0, 0, QByteArray("urn:mpeg:hevc:2015:auxid:1", 27));
}

QByteArray ipma(const QList<std::pair<std::uint32_t, QList<int>>>& entries)
{
    QByteArray payload = bigEndian(std::uint32_t(entries.size()));
    for (const auto& [item, properties] : entries) {
        // Version 0 has 16-bit item numbers, and flags 0 give one byte per property: the top bit
        // marks it essential and seven bits hold the index, so 2 is written 0x82 and 127 is the
        // highest.
        payload += bigEndian(item, 2) + char(properties.size());
        for (int index : properties)
            payload += char(0x80 | index);
    }
    return fullBox("ipma", 0, 0, payload);
}

QByteArray reference(const char* type, std::uint32_t from, const QList<std::uint32_t>& to)
{
    // Repeated targets are kept, which lets one tile item fill many cells. The count has 16 bits,
    // so at most 65,535 targets fit.
    QByteArray payload = bigEndian(from, 2) + bigEndian(std::uint32_t(to.size()), 2);
    for (std::uint32_t item : to)
        payload += bigEndian(item, 2);
    return box(type, payload);
}

QByteArray gridData(int rows, int columns, std::uint32_t width, std::uint32_t height)
{
    // The second byte, 1, chooses 32-bit sizes. Rows and columns are stored less one, so 1 to 256
    // fit in a byte.
    return QByteArray(1, 0) + char(1) + char(rows - 1) + char(columns - 1) + bigEndian(width) +
           bigEndian(height);
}

QByteArray overlayData(std::uint32_t width, std::uint32_t height, int layers)
{
    // The four 16-bit fill values are three zeros and 0xFFFF, opaque black. Each layer then gets
    // the offset 0, 0, so they all lie on top of each other.
    QByteArray data = QByteArray(1, 0) + char(1) + QByteArray(6, 0) + bigEndian(0xFFFF, 2) +
                      bigEndian(width) + bigEndian(height);
    for (int i = 0; i < layers; ++i)
        data += bigEndian(0) + bigEndian(0);
    return data;
}

const CodedPicture& codedPicture(const QImage& picture)
{
    static std::map<std::pair<int, int>, CodedPicture> made;
    // References into a std::map stay valid when entries are added, so callers may hold several.
    // An entry whose data is still empty, as after a failed encoding, is tried again at the next
    // call. Nothing locks the map.
    CodedPicture& coded = made[{picture.width(), picture.height()}];
    if (!coded.data.isEmpty())
        return coded;
    QTemporaryDir folder;
    const QString png = folder.filePath("picture.png"), heic = folder.filePath("picture.heic");
    picture.save(png);
    QProcess encoder;
    encoder.start("heif-enc", {"-q", "90", "-o", heic, png});
    encoder.waitForFinished(60000);
    QFile file(heic);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // The configuration keeps its box header, ready to stand among the properties; the data loses
    // its eight-byte header, since build() writes an "mdat" of its own.
    coded.configuration = boxNamed(bytes, "hvcC");
    coded.data = boxNamed(bytes, "mdat").mid(8);
    coded.size = picture.size();
    return coded;
}

QByteArray hevcParameterSetDeclaring(std::uint32_t width, std::uint32_t height)
{
    QList<bool> bits;
    // Writes the highest bit first. The test against 64 allows fields wider than the value, such
    // as the 96 zero bits below, where the shift would be undefined.
    const auto put = [&](std::uint64_t value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bits.append(i < 64 && ((value >> i) & 1) != 0);
    };
    // Writes value + 1 in binary after as many zeros as it has bits beyond the first: 0 gives 1, 1
    // gives 010, and 64 gives six zeros and 1000001.
    const auto code = [&](std::uint64_t value) { // unsigned Exp-Golomb
        int length = 0;
        while ((value + 1) >> (length + 1))
            ++length;
        put(0, length);
        put(value + 1, length + 1);
    };
    put(0, 4);  // video parameter set
    put(0, 3);  // no sub-layers
    put(1, 1);  // temporal nesting
    put(0, 96); // profile, tier and level
    code(0);    // its own number
    code(1);    // 4:2:0
    code(width);
    code(height);
    put(1, 1); // the stop bit
    while (bits.size() % 8)
        bits.append(false);
    QByteArray unit("\x42\x01", 2); // the NAL header of a sequence parameter set
    int zeros = 0;
    for (qsizetype i = 0; i < bits.size(); i += 8) {
        std::uint8_t byte = 0;
        for (int b = 0; b < 8; ++b)
            byte = std::uint8_t(byte << 1 | (bits[i + b] ? 1 : 0));
        // After two zero bytes a byte of 3 or less gets a 3 in front: 00 00 01 becomes 00 00 03
        // 01. The long run of zero bits above makes this happen in every set.
        if (zeros >= 2 && byte <= 3) { // keeps start codes out
            unit += char(3);
            zeros = 0;
        }
        unit += char(byte);
        zeros = byte == 0 ? zeros + 1 : 0;
    }
    return unit;
}

QByteArray hevcConfiguration(const QList<std::pair<int, QByteArray>>& arrays)
{
    QByteArray configuration(22, 0);
    configuration[0] = 1;
    configuration[21] = 3; // four-byte lengths
    configuration += char(arrays.size());
    // The type goes into the array's header as given, not compared with the one in the unit's own
    // header, so the two can be made to disagree. A unit's length has 16 bits.
    for (const auto& [type, unit] : arrays)
        configuration += QByteArray(1, char(0x80 | type)) + bigEndian(1, 2) +
                         bigEndian(std::uint32_t(unit.size()), 2) + unit;
    return box("hvcC", configuration);
}

QByteArray hevcConfigurationDeclaring(std::uint32_t width, std::uint32_t height)
{
    // 33 is the type of a sequence parameter set, the same as in the unit's first byte: 0x42 >> 1
    // is 33.
    return hevcConfiguration({{33, hevcParameterSetDeclaring(width, height)}});
}

QByteArray av1SequenceHeaderDeclaring(std::uint32_t width, std::uint32_t height)
{
    // A reduced still-picture header: profile 0, level 31, sixteen bits a side, a stop bit.
    std::uint64_t bits = 0;
    int count = 0;
    // The fields add up to 51 bits, so they fit in the 64-bit integer. Sides are stored less one,
    // which allows 1 to 65,536.
    for (const auto& [value, length] : {std::pair<std::uint64_t, int>{0b00011, 5},
                                        {31, 5},
                                        {15, 4},
                                        {15, 4},
                                        {width - 1, 16},
                                        {height - 1, 16},
                                        {1, 1}}) {
        bits = bits << length | value;
        count += length;
    }
    QByteArray header;
    // Pads at the low end to whole bytes: 51 bits become 56, so shift is 5 and the bytes are taken
    // at 48, 40 and so on down to 0, seven in all.
    for (int shift = (count + 7) / 8 * 8 - count, at = count + shift - 8; at >= 0; at -= 8)
        header += char((bits << shift) >> at & 0xFF);
    return QByteArray(1, char(1 << 3 | 2)) + char(header.size()) + header; // sized, of type 1
}

QByteArray av1Configuration(const QByteArray& units)
{
    return box("av1C", QByteArray("\x81\x00\x0c\x00", 4) + units);
}

QByteArray HeifFile::build() const
{
    const QByteArray ftyp = box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    const QByteArray hdlr = fullBox("hdlr", 0, 0, QByteArray(4, 0) + "pict" + QByteArray(13, 0));
    const QByteArray pitm = fullBox("pitm", 0, 0, bigEndian(primary, 2));
    QByteArray infos = bigEndian(std::uint32_t(items.size()), 2);
    for (const Item& item : items)
        infos += fullBox("infe", 2, item.hidden ? 1 : 0,
                         bigEndian(item.id, 2) + QByteArray(2, 0) + item.type + '\0');
    const QByteArray iinf = fullBox("iinf", 0, 0, infos);
    const QByteArray iref =
        references.isEmpty() ? QByteArray() : fullBox("iref", 0, 0, references.join());
    const QByteArray iprp = box("iprp", box("ipco", properties.join()) + associations.join());
    // Offsets count from the start of the file. A claimed size changes only the length written;
    // the next item still starts after the real data.
    const auto iloc = [&](std::uint32_t dataStart) {
        QByteArray locations =
            QByteArray("\x44\x00", 2) + bigEndian(std::uint32_t(items.size()), 2);
        for (const Item& item : items) {
            locations +=
                bigEndian(item.id, 2) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(dataStart) +
                bigEndian(item.claimedSize ? item.claimedSize : std::uint32_t(item.data.size()));
            dataStart += std::uint32_t(item.data.size());
        }
        return fullBox("iloc", 0, 0, locations);
    };
    const auto meta = [&](std::uint32_t dataStart) {
        return fullBox("meta", 0, 0, hdlr + pitm + iloc(dataStart) + iinf + iref + iprp);
    };
    // The offsets lie inside the box whose size they depend on. They always take four bytes, so a
    // trial with 0 has the final size: "ftyp" is 24 bytes, and with a "meta" of 400 and the "mdat"
    // header of 8 the data start at 432.
    const auto dataStart = std::uint32_t(ftyp.size() + meta(0).size() + 8);
    QByteArray data;
    for (const Item& item : items)
        data += item.data;
    return ftyp + meta(dataStart) + box("mdat", data);
}

QByteArray heifGrid(const QImage& tile, std::uint32_t width, std::uint32_t height, int rows,
                    int columns, const char* derivation)
{
    const CodedPicture& coded = codedPicture(tile);
    const bool grid = QByteArray(derivation) == "grid";
    HeifFile file;
    // The tile is stored once, as hidden item 2, and referred to rows * columns times, so another
    // tile costs two bytes in a grid. A derivation other than "grid" gets overlay data with as
    // many layers.
    file.items = {
        {1, derivation,
         grid ? gridData(rows, columns, width, height)
              : overlayData(width, height, rows * columns)},
        {2, "hvc1", coded.data, true},
    };
    file.properties = {coded.configuration,
                       ispe(std::uint32_t(coded.size.width()), std::uint32_t(coded.size.height()))};
    file.associations = {ipma({{1, {2}}, {2, {1, 2}}})};
    file.references = {reference("dimg", 1, QList<std::uint32_t>(rows * columns, 2))};
    return file.build();
}

} // namespace quoralis::hostile
