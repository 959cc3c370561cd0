#include "convert/PatchJfifDensity.h"

#include "raster/AppError.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace quoralis {

namespace {

constexpr std::array<std::uint8_t, 5> identifier{'J', 'F', 'I', 'F', 0};

// After the identifier come two version bytes, then the units byte and the two densities.
constexpr int unitsOffset = 7;
constexpr int densityFieldBytes = 5;
constexpr std::uint8_t dotsPerInch = 1;

} // namespace

int findJfifIdentifier(std::span<const std::uint8_t> bytes)
{
    const auto searched = bytes.first(std::min<std::size_t>(bytes.size(), jfifSearchBytes));
    const auto found =
        std::search(searched.begin(), searched.end(), identifier.begin(), identifier.end());
    return found == searched.end() ? -1 : int(found - searched.begin());
}

bool patchJfifDensityInMemory(std::span<std::uint8_t> bytes, std::uint16_t horizontal,
                              std::uint16_t vertical)
{
    const int k = findJfifIdentifier(bytes);
    if (k < 0 || std::size_t(k + unitsOffset + densityFieldBytes) > bytes.size())
        return false;
    std::uint8_t* fields = bytes.data() + k + unitsOffset;
    fields[0] = dotsPerInch;
    fields[1] = std::uint8_t(horizontal >> 8);
    fields[2] = std::uint8_t(horizontal);
    fields[3] = std::uint8_t(vertical >> 8);
    fields[4] = std::uint8_t(vertical);
    return true;
}

void PatchJfifDensity(const QString& path, std::uint16_t horizontal, std::uint16_t vertical)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        throw AppError::cannotOpenFile(path);
    // Enough for an identifier that starts at the last possible offset and its density fields:
    // a header cut short by the end of the file is not patched, so the file never grows.
    QByteArray head = file.read(jfifSearchBytes + unitsOffset);
    if (file.error() != QFileDevice::NoError)
        throw AppError::cannotOpenFile(path);
    const std::span bytes(reinterpret_cast<std::uint8_t*>(head.data()), std::size_t(head.size()));
    if (!patchJfifDensityInMemory(bytes, horizontal, vertical))
        return;
    const int fieldsAt = findJfifIdentifier(bytes) + unitsOffset;
    if (!file.seek(fieldsAt) ||
        file.write(head.constData() + fieldsAt, densityFieldBytes) != densityFieldBytes ||
        !file.flush())
        throw AppError::cannotCreateFile(path);
}

} // namespace quoralis
