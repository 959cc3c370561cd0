/*
 * Reads a HEIF file into a stamp and an inset in one pass. The mapped file goes to a libheif
 * context, the context gives the primary picture's handle, and the handle is decoded to one
 * interleaved image. A sampler draws the rows it needs from that image, and colours are converted
 * last, on the two small results alone. Each libheif error checked along the way becomes an
 * exception, while a colour profile that cannot be fetched only leaves the colours as they are.
 */
#include "convert/HeifPictureReader.h"

#include "convert/HeifTransforms.h"
#include "convert/MappedFile.h"
#include "convert/RgbRows.h"
#include "convert/SrgbConversion.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/PictureLimits.h"
#include "raster/StampSampler.h"

#include <libheif/heif.h>
#include <memory>
#include <vector>

namespace quoralis {

namespace {

// One deleter serves all five libheif types: the pointer's type picks the overload, so each object
// goes to its own release function. unique_ptr does not call it for null.
struct HeifDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(heif_image* image) const { heif_image_release(image); }
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};
template <typename T> using HeifPointer = std::unique_ptr<T, HeifDeleter>;

class HeifFailure {
public:
    explicit HeifFailure(QString path) : m_path(std::move(path)) {}

    // Returns only for heif_error_Ok. The log keeps libheif's own message, while the exception
    // carries just the path and the format.
    void check(const heif_error& error) const
    {
        if (error.code == heif_error_Ok)
            return;
        qCWarning(lcLoading) << "libheif could not read" << m_path << ":" << error.message;
        throw AppError::pictureNotReadable(m_path, QStringLiteral("HEIF"));
    }

private:
    QString m_path;
};

// An nclx box's colours: its primaries with the transfer curves Qt knows; curves for HDR
// (PQ, HLG) have no 8-bit sRGB rendering here and are left as decoded.
QColorSpace colourSpaceOf(const heif_color_profile_nclx& nclx)
{
    QColorSpace::TransferFunction transfer;
    float gamma = 0;
    switch (nclx.transfer_characteristics) {
    case heif_transfer_characteristic_ITU_R_BT_709_5:
    // A file that names no transfer curve is treated as sRGB, as are the BT.709, BT.601 and
    // BT.2020 curves.
    case heif_transfer_characteristic_unspecified:
    case heif_transfer_characteristic_ITU_R_BT_601_6:
    case heif_transfer_characteristic_IEC_61966_2_1:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_10bit:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_12bit:
        transfer = QColorSpace::TransferFunction::SRgb;
        break;
    case heif_transfer_characteristic_linear:
        transfer = QColorSpace::TransferFunction::Linear;
        break;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_M:
        transfer = QColorSpace::TransferFunction::Gamma;
        gamma = 2.2f;
        break;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_B_G:
        transfer = QColorSpace::TransferFunction::Gamma;
        gamma = 2.8f;
        break;
    default:
        // An invalid colour space stands for "no conversion known".
        return {};
    }
    if (nclx.color_primaries == heif_color_primaries_ITU_R_BT_709_5 ||
        nclx.color_primaries == heif_color_primaries_unspecified)
        return QColorSpace(QColorSpace::Primaries::SRgb, transfer, gamma);
    // Other primaries are built from the chromaticity points in the profile. Qt uses gamma only
    // with TransferFunction::Gamma, so the 0 left by the other curves has no effect.
    return QColorSpace(QPointF(nclx.color_primary_white_x, nclx.color_primary_white_y),
                       QPointF(nclx.color_primary_red_x, nclx.color_primary_red_y),
                       QPointF(nclx.color_primary_green_x, nclx.color_primary_green_y),
                       QPointF(nclx.color_primary_blue_x, nclx.color_primary_blue_y), transfer,
                       gamma);
}

SrgbConversion colourConversionOf(const heif_image_handle& handle)
{
    switch (heif_image_handle_get_color_profile_type(&handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
        QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(&handle)),
                           Qt::Uninitialized);
        // The array is allocated uninitialised at the size libheif reports, so it may be used only
        // once this call has filled it.
        if (heif_image_handle_get_raw_color_profile(&handle, profile.data()).code != heif_error_Ok)
            return {};
        return SrgbConversion::fromIccProfile(profile);
    }
    case heif_color_profile_type_nclx: {
        heif_color_profile_nclx* raw = nullptr;
        if (heif_image_handle_get_nclx_color_profile(&handle, &raw).code != heif_error_Ok)
            return {};
        // Owned from here, so the profile is freed on return, after colourSpaceOf() has read it.
        const HeifPointer<heif_color_profile_nclx> nclx(raw);
        return SrgbConversion(colourSpaceOf(*nclx));
    }
    default:
        return {};
    }
}

} // namespace

FittedPicture HeifPictureReader::fit(const QString& path)
{
    // libheif reads this mapping in place, without a copy. Declared before the context, it is
    // destroyed after it and so stays valid for as long as libheif may read.
    const MappedFile file(path);
    const HeifFailure failure(path);
    HeifPointer<heif_context> context(heif_context_alloc());
    // libheif's own limit on a side, lower than the program's, would refuse pictures the program
    // takes, or name a picture over the program's limits damaged; the program's limits are
    // checked before anything is decoded.
    heif_context_set_maximum_image_size_limit(context.get(), 1 << 20);
    failure.check(heif_context_read_from_memory_without_copy(context.get(), file.bytes().data(),
                                                             file.bytes().size(), nullptr));
    heif_image_handle* rawHandle = nullptr;
    failure.check(heif_context_get_primary_image_handle(context.get(), &rawHandle));
    const HeifPointer<heif_image_handle> handle(rawHandle);

    // libheif 1.15 gives the size in the file's "ispe" box, as stored, before any turn.
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (!PictureLimits::accepts(width, height))
        throw AppError::pictureTooLarge(width, height);

    // Turning and mirroring are left to the fits, which cost nothing, rather than to libheif,
    // which would decode a second, turned copy of the picture. Anything else (a crop) libheif
    // does, and then the picture comes out of it upright.
    const std::optional<Orientation> orientation = readHeifOrientation(file.bytes());
    HeifPointer<heif_decoding_options> options(heif_decoding_options_alloc());
    // Exactly one side turns the picture. With an orientation, libheif leaves its pixels as stored
    // and the sampler turns them; without one, libheif applies the transformations and the sampler
    // is given Normal.
    options->ignore_transformations = orientation ? 1 : 0;
    // The row conversions below read one byte per channel, so deeper pictures must be brought down
    // to 8 bits.
    options->convert_hdr_to_8bit = 1;

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const bool premultiplied = heif_image_handle_is_premultiplied_alpha(handle.get()) != 0;
    qCInfo(lcLoading) << "HEIF picture" << width << "x" << height << "orientation"
                      << (orientation ? int(*orientation) : 0) << (alpha ? "with alpha" : "");
    heif_image* rawImage = nullptr;
    failure.check(heif_decode_image(
        handle.get(), &rawImage, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()));
    HeifPointer<heif_image> image(rawImage);

    // The decoded size, which files written by some encoders give wrongly in "ispe".
    const int decodedWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    // The size is checked again because the decoded one can differ from the declared one. The
    // error made here is never heif_error_Ok, so check() always throws, with the same message as
    // for a damaged file.
    if (!pixels || !PictureLimits::accepts(decodedWidth, decodedHeight))
        failure.check({heif_error_Decoder_plugin_error, heif_suberror_Unspecified, "no pixels"});

    StampSampler sampler(decodedWidth, decodedHeight, orientation.value_or(Orientation::Normal));
    // One row of BGR, three bytes a pixel even when the source has four: 4000 pixels take 12000
    // bytes. It is reused for every row.
    std::vector<std::uint8_t> row(std::size_t(decodedWidth) * 3);
    for (int y : sampler.rowsNeeded()) {
        // Rows are stride bytes apart, which may be more than their pixels fill. The product is
        // taken in std::size_t because it can pass the range of int: row 40000 at a stride of
        // 60000 starts at byte 2400000000.
        const std::uint8_t* source = pixels + std::size_t(y) * std::size_t(stride);
        if (alpha)
            rgbaOverWhiteToBgr(source, row.data(), decodedWidth, premultiplied);
        else
            rgbToBgr(source, row.data(), decodedWidth);
        sampler.takeRow(y, row.data());
    }
    // Frees the full-size pixels before the results are made, to keep peak memory down; pixels
    // dangles from here on. The handle stays, as the colour profile is read from it below.
    image.reset();

    FittedPicture fitted{sampler.takeStamp(), sampler.takeInset()};
    const SrgbConversion colours = colourConversionOf(*handle);
    if (colours.changesPixels())
        qCInfo(lcLoading) << "converting from" << colours.sourceDescription() << "to sRGB";
    colours.apply(fitted.stamp);
    colours.apply(fitted.inset);
    return fitted;
}

} // namespace quoralis
