#include "convert/HeifRoad.h"

#include "convert/ChunkMetadata.h"
#include "convert/HeifLibrary.h"
#include "convert/PictureBytes.h"
#include "convert/RgbRows.h"
#include "convert/SrgbConversion.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/PictureLimits.h"
#include "raster/StampSampler.h"

#include <QImage>

#include <vector>

namespace quoralis {

namespace {

// libheif's objects exist only once the library is loaded.
struct HeifDeleter {
    static const HeifLibrary& heif() { return HeifLibrary::get(QString()); }
    void operator()(heif_context* context) const { heif().context_free(context); }
    void operator()(heif_image_handle* handle) const { heif().image_handle_release(handle); }
    void operator()(heif_image* image) const { heif().image_release(image); }
    void operator()(heif_decoding_options* options) const { heif().decoding_options_free(options); }
    void operator()(heif_color_profile_nclx* nclx) const { heif().nclx_color_profile_free(nclx); }
};
template <typename T> using HeifPointer = std::unique_ptr<T, HeifDeleter>;

class HeifFailure {
public:
    // The size is the picture's as its boxes declare it, for libheif's own size limit.
    explicit HeifFailure(QString path, QSize size = {}) : m_path(std::move(path)), m_size(size) {}

    void check(const heif_error& error) const
    {
        if (error.code == heif_error_Ok)
            return;
        qCWarning(lcLoading) << "libheif could not read" << m_path << ":" << error.message;
        if (error.subcode == heif_suberror_Security_limit_exceeded && !m_size.isEmpty())
            throw AppError::pictureTooLarge(m_size.width(), m_size.height(), m_path);
        throw AppError::pictureNotReadable(m_path, QStringLiteral("HEIF"));
    }

private:
    QString m_path;
    QSize m_size;
};

// An nclx box's colours: its primaries with the transfer curves Qt knows; curves for HDR
// (PQ, HLG) have no 8-bit sRGB rendering here and are left as decoded.
QColorSpace colourSpaceOf(const heif_color_profile_nclx& nclx)
{
    QColorSpace::TransferFunction transfer;
    float gamma = 0;
    switch (nclx.transfer_characteristics) {
    case heif_transfer_characteristic_ITU_R_BT_709_5:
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
        return {};
    }
    if (nclx.color_primaries == heif_color_primaries_ITU_R_BT_709_5 ||
        nclx.color_primaries == heif_color_primaries_unspecified)
        return QColorSpace(QColorSpace::Primaries::SRgb, transfer, gamma);
    return QColorSpace(QPointF(nclx.color_primary_white_x, nclx.color_primary_white_y),
                       QPointF(nclx.color_primary_red_x, nclx.color_primary_red_y),
                       QPointF(nclx.color_primary_green_x, nclx.color_primary_green_y),
                       QPointF(nclx.color_primary_blue_x, nclx.color_primary_blue_y), transfer,
                       gamma);
}

SrgbConversion colourConversionOf(const HeifLibrary& heif, const heif_image_handle& handle)
{
    switch (heif.image_handle_get_color_profile_type(&handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
        QByteArray profile(qsizetype(heif.image_handle_get_raw_color_profile_size(&handle)),
                           Qt::Uninitialized);
        if (heif.image_handle_get_raw_color_profile(&handle, profile.data()).code != heif_error_Ok)
            return {};
        return SrgbConversion::fromIccProfile(profile);
    }
    case heif_color_profile_type_nclx: {
        heif_color_profile_nclx* raw = nullptr;
        if (heif.image_handle_get_nclx_color_profile(&handle, &raw).code != heif_error_Ok)
            return {};
        const HeifPointer<heif_color_profile_nclx> nclx(raw);
        return SrgbConversion(colourSpaceOf(*nclx));
    }
    default:
        return {};
    }
}

// Decodes a picture to interleaved 8-bit RGB or RGBA; libheif turns it upright unless told not to.
HeifPointer<heif_image> decode(const HeifLibrary& heif, heif_image_handle& handle, bool turn,
                               const HeifFailure& failure)
{
    HeifPointer<heif_decoding_options> options(heif.decoding_options_alloc());
    options->ignore_transformations = turn ? 0 : 1;
    options->convert_hdr_to_8bit = 1;
    const bool alpha = heif.image_handle_has_alpha_channel(&handle) != 0;
    heif_image* image = nullptr;
    failure.check(heif.decode_image(
        &handle, &image, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()));
    return HeifPointer<heif_image>(image);
}

} // namespace

struct HeifRoad::Handles {
    HeifPointer<heif_context> context;
    HeifPointer<heif_image_handle> primary;
    heif_item_id primaryId = 0;
};

HeifRoad::HeifRoad(const QString& path, const StopRequest& stop)
    : m_path(path), m_stop(stop), m_file(path), m_library(HeifLibrary::get(path)),
      m_heif(std::make_unique<Handles>())
{
    m_heif->context.reset(m_library.context_alloc());
}

HeifRoad::~HeifRoad() = default;

void HeifRoad::checkDecoding(const HeifItems::Decoding& decoding) const
{
    if (decoding.tooLarge)
        throw AppError::pictureTooLarge(decoding.tooLarge->width(), decoding.tooLarge->height(),
                                        m_path);
    if (!decoding.known) {
        qCWarning(lcLoading) << "the boxes of" << m_path << "do not say what its picture takes";
        throw AppError::pictureNotReadable(m_path, QStringLiteral("HEIF"));
    }
    const double pixels = double(decoding.size.width()) * double(decoding.size.height());
    if (decoding.pixels > maxPartsPerPixel * pixels + partsSlack) {
        qCWarning(lcLoading) << "refused: tiles and planes of" << decoding.pixels
                             << "pixels for a picture of" << decoding.size;
        throw AppError::excessData();
    }
}

PictureHeader HeifRoad::readHeader()
{
    const HeifLibrary& heif = m_library;
    PictureBytes file = PictureBytes::fromFile(m_file.descriptor(), m_file.size());
    m_items = HeifItems::read(file);
    // libheif is given the file up to the end of its items' data, never a tail past it; a file
    // that is not HEIF at all needs no more than its first bytes to be found out.
    const std::uint64_t end = m_items.primary() == 0 ? maxMetadataBytes : m_items.dataEnd();
    if (double(end) > double(maxMetadataBytes) + maxBytesPerPixel * m_items.declaredPixels()) {
        qCWarning(lcLoading) << "refused: HEIF data up to byte" << end << "for"
                             << m_items.declaredPixels() << "pixels";
        throw AppError::excessData();
    }
    // A file without a primary item is not HEIF, or is damaged: libheif says which.
    const HeifItems::Decoding declared = m_items.decoding(m_items.primary());
    if (m_items.primary() != 0)
        checkDecoding(declared);
    m_bytes = file.copy(0, std::size_t(std::min(end, file.size())));

    const HeifFailure failure(m_path, declared.size);
    failure.check(heif.context_read_from_memory_without_copy(m_heif->context.get(), m_bytes.data(),
                                                             m_bytes.size(), nullptr));
    failure.check(heif.context_get_primary_image_ID(m_heif->context.get(), &m_heif->primaryId));
    heif_image_handle* primary = nullptr;
    failure.check(heif.context_get_primary_image_handle(m_heif->context.get(), &primary));
    m_heif->primary.reset(primary);
    const HeifItems::Decoding decoding = m_items.decoding(m_heif->primaryId);
    if (m_heif->primaryId != m_items.primary())
        checkDecoding(decoding);
    m_declaredSize = decoding.size;

    // Turning and mirroring are left to the fits, which cost nothing, rather than to libheif,
    // which would decode a second, turned copy of the picture. Anything else (a crop) libheif
    // does, and then the picture comes out of it upright.
    m_orientation = m_items.orientation(m_heif->primaryId);
    const Orientation orientation = m_orientation.value_or(Orientation::Normal);
    // libheif gives the size as seen, after its rotation: a picture turned a quarter is stored
    // with its sides the other way round.
    const QSize seen(heif.image_handle_get_width(primary), heif.image_handle_get_height(primary));
    m_storedSize = swapsSides(orientation) ? seen.transposed() : seen;
    if (!PictureLimits::accepts(m_storedSize.width(), m_storedSize.height()))
        throw AppError::pictureTooLarge(m_storedSize.width(), m_storedSize.height(), m_path);
    qCInfo(lcLoading) << "HEIF picture" << m_storedSize << "orientation" << int(orientation);
    return PictureHeader{m_storedSize.width(), m_storedSize.height(), orientation};
}

void HeifRoad::feed(StampSampler& sampler)
{
    const HeifLibrary& heif = m_library;
    const HeifFailure failure(m_path, m_declaredSize);
    heif_image_handle& handle = *m_heif->primary;
    m_stop.check();
    const HeifPointer<heif_image> image = decode(heif, handle, !m_orientation, failure);
    m_stop.check();

    const int width = heif.image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif.image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* pixels =
        heif.image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || !PictureLimits::accepts(width, height))
        failure.check({heif_error_Decoder_plugin_error, heif_suberror_Unspecified, "no pixels"});
    // A crop that libheif made, or a size that some encoders give wrongly in "ispe", changes the
    // picture the fits are made for.
    if (!m_orientation || QSize(width, height) != m_storedSize)
        sampler = StampSampler(width, height, m_orientation.value_or(Orientation::Normal));

    const bool alpha = heif.image_handle_has_alpha_channel(&handle) != 0;
    const bool premultiplied = heif.image_handle_is_premultiplied_alpha(&handle) != 0;
    std::vector<std::uint8_t> row(std::size_t(width) * 3);
    for (int y : sampler.rowsNeeded()) {
        const std::uint8_t* source = pixels + std::size_t(y) * std::size_t(stride);
        if (alpha)
            rgbaOverWhiteToBgr(source, row.data(), width, premultiplied);
        else
            rgbToBgr(source, row.data(), width);
        sampler.takeRow(y, row.data());
    }
}

QImage HeifRoad::readPreview(QSize box)
{
    const HeifLibrary& heif = m_library;
    const HeifFailure failure(m_path);
    heif_image_handle* shown = m_heif->primary.get();
    HeifPointer<heif_image_handle> thumbnail;
    heif_item_id shownId = m_heif->primaryId;
    heif_item_id thumbnailId = 0;
    if (heif.image_handle_get_list_of_thumbnail_IDs(shown, &thumbnailId, 1) == 1) {
        heif_image_handle* handle = nullptr;
        failure.check(heif.image_handle_get_thumbnail(shown, thumbnailId, &handle));
        thumbnail.reset(handle);
        shown = handle;
        shownId = thumbnailId;
    }
    // A thumbnail is checked as the picture is, from what its boxes declare.
    const HeifItems::Decoding decoding = m_items.decoding(shownId);
    const double pixels = double(decoding.size.width()) * double(decoding.size.height());
    if (!decoding.known || decoding.tooLarge || pixels > double(previewPixelLimit) ||
        decoding.pixels > maxPartsPerPixel * double(previewPixelLimit))
        return {};
    m_stop.check();
    const HeifPointer<heif_image> image = decode(heif, *shown, true, failure);
    m_stop.check();
    int stride = 0;
    const std::uint8_t* data =
        heif.image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const bool alpha = heif.image_handle_has_alpha_channel(shown) != 0;
    const QImage decoded(data, heif.image_get_width(image.get(), heif_channel_interleaved),
                         heif.image_get_height(image.get(), heif_channel_interleaved), stride,
                         alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (!data || decoded.isNull())
        return {};
    // Scaling copies the pixels out of libheif's image before it is released.
    return decoded.scaled(decoded.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

SrgbConversion HeifRoad::colourConversion() const
{
    return m_heif->primary ? colourConversionOf(m_library, *m_heif->primary) : SrgbConversion();
}

} // namespace quoralis
