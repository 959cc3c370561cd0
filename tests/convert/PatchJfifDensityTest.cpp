// The density patch on files and in memory: the same table of cases for both.
#include "convert/PatchJfifDensity.h"

#include "raster/AppError.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/TestData.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// size bytes of filler with "JFIF\0" at each of the given offsets.
QByteArray withIdentifier(int size, std::initializer_list<int> offsets)
{
    QByteArray bytes(size, '\x55');
    // The length of 5 is spelled out because a QByteArray built from a bare C string would stop at
    // the zero, which is part of the identifier.
    for (int k : offsets)
        bytes.replace(k, 5, QByteArray("JFIF\0", 5));
    // Cuts off whatever an identifier running past the end would add, so the result is never
    // longer than size.
    return bytes.left(size);
}

// bytes with five bytes written at offset.
QByteArray patched(QByteArray bytes, int offset, const char* fields)
{
    // Ten hex digits make five bytes, so the length stays the same while offset + 5 lies within
    // the array. "01012c012c" is the byte 01, then 0x012c = 300 across and 300 down, high byte
    // first.
    return bytes.replace(offset, 5, QByteArray::fromHex(fields));
}

// A case whose before and after are equal expects the patch to leave the bytes alone.
struct PatchCase {
    const char* name;
    QByteArray before;
    std::uint16_t horizontal, vertical;
    QByteArray after;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const PatchCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<PatchCase> patchCases()
{
    // The identifier sits at offset 6 here and the fields at 13, seven bytes further on; the other
    // cases keep that distance, as 30 gives 37 and 45 gives 52.
    QByteArray stampHeader =
        QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffdb0043");
    // The edges are traced by offset: an identifier at 45 fills bytes 45 to 49 and is found, one
    // at 46 fills 46 to 50 and is not. Its fields for 45 fill 52 to 56, so a 50-byte file has no
    // room for them and stays unchanged.
    return {
        {"a stamp at 300 dpi", stampHeader, 300, 300, patched(stampHeader, 13, "01012c012c")},
        {"72 by 96 dpi", stampHeader, 72, 96, patched(stampHeader, 13, "0100480060")},
        {"largest densities", stampHeader, 65535, 1, patched(stampHeader, 13, "01ffff0001")},
        {"no identifier", QByteArray(64, 'J'), 300, 300, QByteArray(64, 'J')},
        {"\"JFIF\" without its zero", withIdentifier(64, {6}).replace(10, 1, "!"), 300, 300,
         withIdentifier(64, {6}).replace(10, 1, "!")},
        {"empty file", {}, 300, 300, {}},
        {"10 bytes, fields past the end", withIdentifier(10, {2}), 300, 300,
         withIdentifier(10, {2})},
        {"49 bytes", withIdentifier(49, {30}), 300, 300,
         patched(withIdentifier(49, {30}), 37, "01012c012c")},
        {"identifier ending at byte 50", withIdentifier(64, {45}), 300, 300,
         patched(withIdentifier(64, {45}), 52, "01012c012c")},
        {"identifier reaching byte 51", withIdentifier(64, {46}), 300, 300,
         withIdentifier(64, {46})},
        {"fields past the end of a 50-byte file", withIdentifier(50, {45}), 300, 300,
         withIdentifier(50, {45})},
        {"the first of two", withIdentifier(64, {6, 30}), 300, 300,
         patched(withIdentifier(64, {6, 30}), 13, "01012c012c")},
    };
}

class PatchJfifDensityTable : public testing::TestWithParam<PatchCase> {};

TEST_P(PatchJfifDensityTable, InMemory)
{
    const PatchCase& c = GetParam();
    QByteArray bytes = c.before;
    const bool found = patchJfifDensityInMemory(
        std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), std::size_t(bytes.size())),
        c.horizontal, c.vertical);
    EXPECT_EQ(bytes.toHex(' '), c.after.toHex(' '));
    // This works as the expected result because every case that is patched also changes at least
    // one byte.
    EXPECT_EQ(found, c.after != c.before);
}

TEST_P(PatchJfifDensityTable, OnFile)
{
    const PatchCase& c = GetParam();
    QTemporaryDir folder;
    const QString file = folder.filePath("stamp.jpg");
    writeFile(file, c.before);
    PatchJfifDensity(file, c.horizontal, c.vertical);
    EXPECT_EQ(readFile(file).toHex(' '), c.after.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(Cases, PatchJfifDensityTable, testing::ValuesIn(patchCases()));

TEST(PatchJfifDensity, AMissingFileIsNotCreated)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("stamp.jpg");
    EXPECT_EQ(errorOf([&] { PatchJfifDensity(file, 300, 300); }), "Cannot open file " + file);
    EXPECT_FALSE(QFileInfo::exists(file));
}

} // namespace
} // namespace quoralis::test
