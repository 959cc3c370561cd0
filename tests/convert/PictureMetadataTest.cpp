// Orientation and colour profiles read from the bytes of JPEG, PNG, WebP and HEIF files, and
// damaged metadata that must never stop a picture from loading.
#include "convert/ChunkMetadata.h"
#include "convert/ExifOrientation.h"
#include "convert/HeifItems.h"
#include "convert/HeifTransforms.h"
#include "convert/JpegReader.h"
#include "convert/PictureBytes.h"
#include "raster/AppError.h"
#include "tests/support/TestData.h"

#include <QTemporaryFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

namespace quoralis::test {
namespace {

// The span only points into the array, so the array must outlive it. Callers pass a named array or
// a parameter, not a temporary kept past its statement.
std::span<const std::uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

// The cast keeps the low 16 bits, so a larger value wraps without a warning: 65,536 would be
// written as 0.
QByteArray u16(unsigned value, bool bigEndian)
{
    QByteArray out(2, 0);
    if (bigEndian)
        qToBigEndian<quint16>(quint16(value), out.data());
    else
        qToLittleEndian<quint16>(quint16(value), out.data());
    return out;
}

QByteArray u32(unsigned value, bool bigEndian)
{
    QByteArray out(4, 0);
    if (bigEndian)
        qToBigEndian<quint32>(value, out.data());
    else
        qToLittleEndian<quint32>(value, out.data());
    return out;
}

// An EXIF block whose first directory holds a width tag and then the Orientation tag.
struct ExifSpec {
    unsigned orientation = 6;
    // The same order is used for the mark at the start of the block and for each number after it.
    bool bigEndian = false;
    bool identifier = true;
    unsigned type = 3;  // SHORT
    unsigned count = 1; // values
    // Counted from the byte-order mark, not from the identifier. The header is 2 + 2 + 4 bytes, so
    // 8 puts the directory right behind it.
    unsigned directoryOffset = 8;
};

// With the identifier the block has 44 bytes: identifier at 0, byte-order mark at 6, the number 42
// at 8, directory offset at 10, entry count at 14, width entry at 16, orientation entry at 28,
// next-directory offset at 40. The tests of damaged blocks patch and cut by these positions, so a
// change of layout here must be followed there.
QByteArray exifBlock(const ExifSpec& spec)
{
    const bool be = spec.bigEndian;
    QByteArray tiff = QByteArray(be ? "MM" : "II") + u16(42, be) + u32(spec.directoryOffset, be);
    tiff += u16(2, be);                                               // entries
    tiff += u16(0x0100, be) + u16(3, be) + u32(1, be) + u32(640, be); // width
    // The value field of an entry has four bytes whatever the type. A SHORT fills the first two in
    // either byte order, so the zeros come after it.
    QByteArray value = u16(spec.orientation, be) + u16(0, be);
    tiff += u16(0x0112, be) + u16(spec.type, be) + u32(spec.count, be) + value;
    tiff += u32(0, be); // no next directory
    // The length is given because the identifier ends in two zero bytes, at which a plain C string
    // would stop.
    return spec.identifier ? QByteArray("Exif\0\0", 6) + tiff : tiff;
}

Orientation orientationOf(const QByteArray& exif)
{
    return exifOrientation(bytesOf(exif));
}

TEST(ExifOrientation, EachValueInEitherByteOrderWithOrWithoutTheIdentifier)
{
    // The numbers 1 to 8 of the tag are also the values of the enumeration, so the expected result
    // is a plain cast. The three loops make 32 blocks.
    for (unsigned value = 1; value <= 8; ++value)
        for (bool bigEndian : {false, true})
            for (bool identifier : {false, true}) {
                ExifSpec spec;
                spec.orientation = value;
                spec.bigEndian = bigEndian;
                spec.identifier = identifier;
                EXPECT_EQ(orientationOf(exifBlock(spec)), Orientation(value))
                    << value << " big-endian " << bigEndian << " identifier " << identifier;
            }
}

TEST(ExifOrientation, MalformedOrTruncatedBlocksGiveNormal)
{
    // Changes one field of a block that otherwise reads as Rotate90, so a result of Normal can
    // only come from that change.
    const auto with = [](auto change) {
        ExifSpec spec;
        change(spec);
        return exifBlock(spec);
    };
    // 44 bytes, little-endian, with the identifier. The cuts below leave 10 bytes (no directory
    // offset), 15 (half of the entry count) and 36 (the orientation entry without its four value
    // bytes).
    const QByteArray whole = exifBlock({});
    QByteArray badMagic = whole;
    // The low byte of the number 42, which stands first in little-endian order.
    badMagic[8] = 43;
    QByteArray badOrder = whole;
    // The first letter of the byte-order mark, behind the six bytes of the identifier, so the mark
    // reads "XI".
    badOrder[6] = 'X';
    QByteArray manyEntries = whole;
    manyEntries[14] = char(0xFF); // 65,535 entries claimed in a block of two
    manyEntries[15] = char(0xFF);
    const struct {
        const char* name;
        QByteArray block;
    } cases[] = {
        {"empty", {}},
        {"identifier only", QByteArray("Exif\0\0", 6)},
        {"cut in the header", whole.left(10)},
        {"cut in the directory count", whole.left(15)},
        {"cut in the orientation entry", whole.left(whole.size() - 8)},
        {"not a TIFF header", badMagic},
        {"unknown byte order", badOrder},
        {"directory past the end", with([](ExifSpec& s) { s.directoryOffset = 0xFFFFFFF0; })},
        {"value 0", with([](ExifSpec& s) { s.orientation = 0; })},
        {"value 9", with([](ExifSpec& s) { s.orientation = 9; })},
        {"value as a LONG", with([](ExifSpec& s) { s.type = 4; })},
        {"two values", with([](ExifSpec& s) { s.count = 2; })},
    };
    // None of these may throw either: a block that cannot be read counts as a picture that needs
    // no turning.
    for (const auto& c : cases)
        EXPECT_EQ(orientationOf(c.block), Orientation::Normal) << c.name;
    // The entries that are there are read, whatever the count claims or wherever the block ends.
    EXPECT_EQ(orientationOf(manyEntries), Orientation::Rotate90);
    // 40 bytes are left, which end exactly behind the orientation entry. Only the offset of the
    // next directory is lost, and that is not needed for the answer.
    EXPECT_EQ(orientationOf(whole.left(whole.size() - 4)), Orientation::Rotate90);
}

// JPEG segments: marker and payload.
QByteArray segment(std::uint8_t marker, const QByteArray& payload)
{
    // The length is big-endian and counts its own two bytes but not the marker, so an empty
    // payload gives 2. It has 16 bits, which limits a payload to 65,533 bytes.
    return QByteArray(1, char(0xFF)) + char(marker) + u16(unsigned(payload.size() + 2), true) +
           payload;
}

QByteArray iccChunk(int sequence, int count, const QByteArray& data)
{
    // A profile too long for one segment is split over several. Each chunk carries its own number,
    // counted from 1, and the total, one byte each.
    return segment(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(sequence) + char(count) + data);
}

// A small real JPEG with these segments after its start marker.
QByteArray jpegWith(const QByteArray& segments)
{
    // The first two bytes are the start marker, which must stay in front. The picture's own
    // segments follow the added ones.
    const QByteArray picture = readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"));
    return picture.left(2) + segments + picture.mid(2);
}

// What the decoder collects while it reads the file's header, whether or not the header is whole.
PictureMetadata jpegMetadataOf(const QByteArray& file, QString* error = nullptr)
{
    // Declared before the reader so that it is destroyed after it: the reader works on this file's
    // descriptor.
    QTemporaryFile stored;
    stored.open();
    stored.write(file);
    // The reader goes to the descriptor, past the buffer of the file object, so bytes still in
    // that buffer would not be seen.
    stored.flush();
    JpegReader reader(stored.handle());
    try {
        reader.readHeader();
    } catch (const AppError& failure) {
        // Left untouched when the header is read without an error, so a caller that expects a
        // failure finds its string empty.
        if (error)
            *error = failure.message();
    }
    // Reached after a failure too. The case that is not a JPEG at all relies on this to get
    // metadata with its defaults.
    return reader.metadata();
}

TEST(JpegMetadata, OrientationAndProfileBeforeTheFirstScan)
{
    // Differs from the default of 6, so the result shows which of two EXIF blocks was taken.
    ExifSpec eight;
    eight.orientation = 8;
    const QByteArray app0 = segment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    const QByteArray exif = segment(0xE1, exifBlock({}));
    // Has the same marker as EXIF, so the reader must tell the two apart by their first bytes and
    // go on looking.
    const QByteArray xmp = segment(0xE1, "http://ns.adobe.com/xap/1.0/\0<x/>");
    const struct {
        const char* name;
        QByteArray file;
        Orientation orientation;
        QByteArray profile;
    } cases[] = {
        {"nothing", jpegWith(app0), Orientation::Normal, {}},
        {"EXIF after XMP", jpegWith(app0 + xmp + exif), Orientation::Rotate90, {}},
        {"the first EXIF block counts",
         jpegWith(exif + segment(0xE1, exifBlock(eight))),
         Orientation::Rotate90,
         {}},
        {"one chunk", jpegWith(exif + iccChunk(1, 1, "profile")), Orientation::Rotate90, "profile"},
        {"chunks joined in their order",
         jpegWith(iccChunk(2, 3, "B") + app0 + iccChunk(3, 3, "C") + iccChunk(1, 3, "A")),
         Orientation::Normal, "ABC"},
        {"a chunk missing",
         jpegWith(iccChunk(1, 3, "A") + iccChunk(3, 3, "C")),
         Orientation::Normal,
         {}},
        {"a chunk twice",
         jpegWith(iccChunk(1, 2, "A") + iccChunk(1, 2, "A")),
         Orientation::Normal,
         {}},
        {"counts disagree",
         jpegWith(iccChunk(1, 2, "A") + iccChunk(2, 3, "B")),
         Orientation::Normal,
         {}},
        {"sequence number 0", jpegWith(iccChunk(0, 1, "A")), Orientation::Normal, {}},
        {"fill bytes and stray bytes between segments",
         jpegWith(app0 + "junk" + "\xFF\xFF" + exif),
         Orientation::Rotate90,
         {}},
        {"segments after the picture are not read",
         jpegWith(app0) + exif + iccChunk(1, 1, "late"),
         Orientation::Normal,
         {}},
        {"not a JPEG", exifBlock({}), Orientation::Normal, {}},
    };
    // A profile is given only when its chunks make a complete set: numbers from 1 to the total,
    // each once, with the same total in all. Otherwise it is empty, while the orientation is still
    // read.
    for (const auto& c : cases) {
        const PictureMetadata metadata = jpegMetadataOf(c.file);
        EXPECT_EQ(metadata.orientation, c.orientation) << c.name;
        EXPECT_EQ(metadata.iccProfile, c.profile) << c.name;
    }
}

TEST(JpegMetadata, AHeaderCutShortInASegmentIsAnErrorOfTheDecoder)
{
    const QByteArray segments = segment(0xE1, exifBlock({})) + iccChunk(1, 1, "profile");
    const QByteArray file = jpegWith(segments);
    // The segments take 48 + 25 = 73 bytes behind the start marker, so the cuts run from 2, the
    // marker alone, to 74, one byte short of both. A cut between the two segments, at 50, must
    // fail as well.
    for (qsizetype cut = 2; cut < 2 + segments.size(); ++cut) {
        QString error;
        jpegMetadataOf(file.left(cut), &error);
        EXPECT_TRUE(error.startsWith("JPEG error #")) << cut << ": " << error.toStdString();
    }
}

// Empty segments by the hundred thousand are passed over in time linear in the file (kept in a
// list walked once for each, they would take hours).
TEST(JpegMetadata, ManySegmentsAreReadInLinearTime)
{
    QByteArray segments;
    // A length of 2 covers only the length field itself, so each segment is four bytes with no
    // payload, 1.6 million bytes in all. The markers of EXIF and of the profile alternate, so both
    // kinds of collecting are put under load.
    for (int i = 0; i < 400000; ++i)
        segments += QByteArray(i % 2 ? "\xFF\xE1\x00\x02" : "\xFF\xE2\x00\x02", 4);
    const PictureMetadata metadata =
        jpegMetadataOf(jpegWith(segments + segment(0xE1, exifBlock({}))));
    // The only real block stands last, so this value shows that the reader passed all the empty
    // ones and did not give up or take one of them as the first EXIF block.
    EXPECT_EQ(metadata.orientation, Orientation::Rotate90);
}

// A PNG chunk; the CRC is not checked by the walk.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    // The length is big-endian and counts the data alone, without the type and the CRC.
    return u32(unsigned(data.size()), true) + QByteArray(type, 4) + data + u32(0, true);
}

TEST(PngMetadata, OrientationFromEXifAndWhetherThereIsAProfile)
{
    const QByteArray signature("\x89PNG\r\n\x1A\n", 8);
    const QByteArray ihdr = pngChunk("IHDR", QByteArray(13, 0));
    // In PNG the chunk type already says what the data is, so the block starts directly with the
    // byte-order mark.
    const QByteArray exif = pngChunk("eXIf", exifBlock({.identifier = false}));
    // A name, its closing zero, the compression method and some data. The reader reports only
    // whether a profile is there, so the data need not be a real one.
    const QByteArray iccp = pngChunk("iCCP", QByteArray("P3\0\0xxxx", 8));
    const QByteArray idat = pngChunk("IDAT", QByteArray(20, 0));
    const QByteArray iend = pngChunk("IEND", {});
    const struct {
        const char* name;
        QByteArray file;
        Orientation orientation;
        bool profile;
    } cases[] = {
        {"plain", signature + ihdr + idat + iend, Orientation::Normal, false},
        {"before the data", signature + ihdr + iccp + exif + idat + iend, Orientation::Rotate90,
         true},
        {"after the data", signature + ihdr + idat + exif + iend, Orientation::Rotate90, false},
        {"after the end", signature + ihdr + idat + iend + exif, Orientation::Normal, false},
        {"a chunk longer than the file", signature + ihdr + u32(1000, true) + "IDAT" + exif,
         Orientation::Normal, false},
        {"no signature", ihdr + exif, Orientation::Normal, false},
    };
    // In the case of the overlong chunk, the EXIF chunk lies inside the 1,000 bytes that the chunk
    // before it claims. It must not be found there, so the walk may not search for the next type
    // by its letters.
    for (const auto& c : cases) {
        PictureBytes bytes = PictureBytes::fromMemory(bytesOf(c.file));
        const PngMetadata metadata = readPngMetadata(bytes);
        EXPECT_EQ(metadata.orientation, c.orientation) << c.name;
        EXPECT_EQ(metadata.hasIccProfile, c.profile) << c.name;
    }
}

QByteArray riffChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk = QByteArray(type, 4) + u32(unsigned(data.size()), false) + data;
    // The padding byte is not counted in the size field. The nine bytes of "odd-sized" are stored
    // with size 9 and take ten, and a reader that skips only nine loses its place for the next
    // chunk.
    return data.size() % 2 ? chunk + '\0' : chunk;
}

QByteArray webpWith(const QByteArray& chunks)
{
    // The size counts the four letters of "WEBP" and the chunks, but not the eight bytes before
    // them.
    return "RIFF" + u32(unsigned(chunks.size() + 4), false) + "WEBP" + chunks;
}

TEST(WebpMetadata, OrientationAndProfileFromTheirChunks)
{
    const QByteArray vp8x = riffChunk("VP8X", QByteArray(10, 0));
    const QByteArray iccp = riffChunk("ICCP", "odd-sized"); // padded to an even length
    const QByteArray image = riffChunk("VP8L", QByteArray(7, 1));
    // Its 44 bytes need no padding, so chopping three off the file leaves 41. These still hold the
    // whole orientation entry, yet Normal is expected: a chunk that is not complete is not used at
    // all.
    const QByteArray exif = riffChunk("EXIF", exifBlock({.orientation = 3}));
    const struct {
        const char* name;
        QByteArray file;
        Orientation orientation;
        QByteArray profile;
    } cases[] = {
        {"simple", webpWith(image), Orientation::Normal, {}},
        {"extended", webpWith(vp8x + iccp + image + exif), Orientation::Rotate180, "odd-sized"},
        {"cut in the EXIF chunk", webpWith(vp8x + iccp + image + exif).chopped(3),
         Orientation::Normal, "odd-sized"},
        {"cut in the padding", webpWith(vp8x + iccp).chopped(1), Orientation::Normal, "odd-sized"},
        {"not RIFF", "RIFX" + webpWith(exif).mid(4), Orientation::Normal, {}},
    };
    // Chopping one byte off the profile's chunk takes only its padding. The data is complete, so
    // the profile must still be given.
    for (const auto& c : cases) {
        PictureBytes bytes = PictureBytes::fromMemory(bytesOf(c.file));
        const WebpMetadata metadata = readWebpMetadata(bytes);
        EXPECT_EQ(metadata.orientation, c.orientation) << c.name;
        EXPECT_EQ(metadata.iccProfile, c.profile) << c.name;
    }
}

// ISO base media boxes, enough of a HEIF file's "meta" box to associate properties with items.
QByteArray box(const char* type, const QByteArray& payload)
{
    // Unlike the sizes in PNG and RIFF, this one includes the eight bytes of its own header.
    return u32(unsigned(payload.size() + 8), true) + QByteArray(type, 4) + payload;
}

QByteArray fullBox(const char* type, int version, int flags, const QByteArray& payload)
{
    // The flags have 24 bits, so the first of the four big-endian bytes is dropped.
    return box(type, char(version) + u32(unsigned(flags), true).mid(1) + payload);
}

// The order of the indices matters: turns and mirrors are applied as listed here, not as they lie
// in the container.
struct Association {
    unsigned item;
    QList<unsigned> properties; // 1-based indices into the property container
};

// A HEIF file's boxes up to the properties: each item of the associations is declared a coded
// picture, and the associations come in one "ipma" box, or in one box each.
QByteArray heifWith(unsigned primary, const QByteArray& properties,
                    const QList<Association>& associations, bool wide = false, bool boxEach = false)
{
    QList<unsigned> items;
    QByteArray ipmas;
    // One pass writes one box. Without boxEach the count covers the whole list, so the loop runs
    // once; with it, each pass takes one association.
    for (qsizetype first = 0; first < associations.size();) {
        const qsizetype count = boxEach ? 1 : associations.size();
        QByteArray entries = u32(unsigned(count), true);
        for (const Association& a : associations.mid(first, count)) {
            // An item may have several associations but must be declared only once.
            if (!items.contains(a.item))
                items.append(a.item);
            entries += wide ? u32(a.item, true) : u16(a.item, true);
            entries += char(a.properties.size());
            // The top bit marks the property as essential, and the index has the 7 or 15 bits
            // below it: index 2 becomes 0x82, or 0x8002 in the wide form.
            for (unsigned index : a.properties)
                entries += wide ? u16(0x8000 | index, true) : QByteArray(1, char(0x80 | index));
        }
        // Version 1 announces 32-bit item numbers and flag 1 announces 16-bit property entries.
        // Both must agree with what the loop above wrote.
        ipmas += fullBox("ipma", wide ? 1 : 0, wide ? 1 : 0, entries);
        first += count;
    }
    QByteArray infos = u16(unsigned(items.size()), true);
    // An item number above 65,535 does not fit the 16-bit field of version 2, so it is declared
    // with version 3.
    for (unsigned item : items)
        infos += item > 0xFFFF ? fullBox("infe", 3, 0, u32(item, true) + u16(0, true) + "hvc1")
                               : fullBox("infe", 2, 0, u16(item, true) + u16(0, true) + "hvc1");
    const QByteArray pitm = wide ? fullBox("pitm", 1, 0, u32(primary, true))
                                 : fullBox("pitm", 0, 0, u16(primary, true));
    // The indices count the properties in "ipco" from 1, in the order in which the caller joined
    // them.
    const QByteArray iprp = box("iprp", box("ipco", properties) + ipmas);
    // The last box takes 8 + 16 = 24 bytes. The test that cuts the file at each length subtracts
    // this number to find the end of the meta box.
    return box("ftyp", "heic\0\0\0\0mif1heic") +
           fullBox("meta", 0, 0,
                   fullBox("hdlr", 0, 0, QByteArray(20, 0)) + pitm + fullBox("iinf", 0, 0, infos) +
                       iprp) +
           box("mdat", QByteArray(16, 0));
}

// The file counts anticlockwise and Orientation clockwise, so 1 becomes Rotate270 and 3 becomes
// Rotate90.
QByteArray irot(int quarterTurnsAnticlockwise)
{
    return box("irot", QByteArray(1, char(quarterTurnsAnticlockwise)));
}

// Axis 0 exchanges top and bottom, axis 1 left and right.
QByteArray imir(int axis)
{
    return box("imir", QByteArray(1, char(axis)));
}

TEST(HeifOrientation, RotationsAndMirrorsOfThePrimaryPictureInTheirOrder)
{
    // Only states a size and turns nothing. Standing first in the container, it moves the turn to
    // index 2, so a reader that mixes up the indices is noticed.
    const QByteArray ispe = fullBox("ispe", 0, 0, u32(64, true) + u32(48, true));
    const QByteArray clap = box("clap", QByteArray(32, 0));
    // Hides the function of the same name above, which takes an EXIF block. An empty result means
    // that no orientation could be told from the boxes, which is different from Normal.
    const auto orientationOf = [](const QByteArray& file) {
        PictureBytes bytes = PictureBytes::fromMemory(bytesOf(file));
        const HeifItems items = HeifItems::read(bytes);
        return items.orientation(items.primary());
    };
    const struct {
        const char* name;
        QByteArray file;
        std::optional<Orientation> orientation;
    } cases[] = {
        {"none", heifWith(1, ispe, {{1, {1}}}), Orientation::Normal},
        {"a quarter anticlockwise", heifWith(1, ispe + irot(1), {{1, {1, 2}}}),
         Orientation::Rotate270},
        {"half a turn", heifWith(1, ispe + irot(2), {{1, {1, 2}}}), Orientation::Rotate180},
        {"three quarters anticlockwise", heifWith(1, ispe + irot(3), {{1, {1, 2}}}),
         Orientation::Rotate90},
        {"top and bottom exchanged", heifWith(1, imir(0), {{1, {1}}}), Orientation::MirrorVertical},
        {"left and right exchanged", heifWith(1, imir(1), {{1, {1}}}),
         Orientation::MirrorHorizontal},
        {"turned, then mirrored", heifWith(1, irot(3) + imir(1), {{1, {1, 2}}}),
         Orientation::Transpose},
        {"mirrored, then turned", heifWith(1, irot(3) + imir(1), {{1, {2, 1}}}),
         Orientation::Transverse},
        {"another item's turn", heifWith(1, ispe + irot(1), {{2, {2}}, {1, {1}}}),
         Orientation::Normal},
        {"32-bit item numbers", heifWith(70000, irot(2), {{70000, {1}}}, true),
         Orientation::Rotate180},
        // libheif reads only an item's first association, and applies each property it lists.
        {"a second association of the item", heifWith(1, irot(1) + irot(2), {{1, {1}}, {1, {2}}}),
         Orientation::Rotate270},
        {"a second association box",
         heifWith(1, irot(1) + irot(2), {{1, {1}}, {1, {2}}}, false, true), Orientation::Rotate270},
        {"a turn listed twice is left to libheif", heifWith(1, irot(1), {{1, {1, 1}}}),
         std::nullopt},
        {"a crop is left to libheif", heifWith(1, clap + irot(1), {{1, {1, 2}}}), std::nullopt},
        {"a property outside the container", heifWith(1, irot(1), {{1, {2}}}), std::nullopt},
        {"no primary item", box("ftyp", "heic") + fullBox("meta", 0, 0, {}), std::nullopt},
        {"not HEIF", "plain text, long enough to look like a box", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orientationOf(c.file), c.orientation) << c.name;

    const QByteArray whole = heifWith(1, ispe + irot(1), {{1, {1, 2}}});
    // The longest cut leaves the meta box one byte short. The whole file gives Rotate270, so that
    // value from a cut file would mean that an incomplete box was used; Normal and no value are
    // both accepted.
    for (qsizetype cut = 0; cut < whole.size() - 24; ++cut) // up to the end of the meta box
        EXPECT_NE(orientationOf(whole.left(cut)), Orientation::Rotate270) << cut;
}

TEST(HeifOrientation, ComposingTurnsAndMirrors)
{
    using O = Orientation;
    // The order counts. Turned by 90 degrees and then mirrored, the top left corner goes to the
    // top right and back, which is Transpose. Mirrored first, it goes to the top right and then to
    // the bottom right, which is Transverse.
    const struct {
        O first, then, result;
    } cases[] = {
        {O::Rotate90, O::Rotate90, O::Rotate180},
        {O::Rotate90, O::Rotate270, O::Normal},
        {O::Rotate90, O::MirrorHorizontal, O::Transpose},
        {O::MirrorHorizontal, O::Rotate90, O::Transverse},
        {O::Rotate270, O::MirrorVertical, O::Transpose},
        {O::MirrorVertical, O::MirrorHorizontal, O::Rotate180},
    };
    for (const auto& c : cases)
        EXPECT_EQ(composeOrientations(c.first, c.then), c.result)
            << int(c.first) << " then " << int(c.then);
    // Normal as the second step must leave each of the eight values as it was.
    for (int value = 1; value <= 8; ++value)
        EXPECT_EQ(composeOrientations(O(value), O::Normal), O(value));
}

} // namespace
} // namespace quoralis::test
