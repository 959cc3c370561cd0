#pragma once

#include <QString>

#include <libheif/heif.h>

namespace quoralis {

// libheif, loaded the first time a HEIF picture is read rather than when the program starts:
// with the codec libraries it brings in (libde265, x265, aom, dav1d) it takes about 13 ms to load
// and set up, which every start would otherwise pay. The functions are libheif's own, named
// without their "heif_" prefix.
class HeifLibrary {
public:
    // The library, loaded on first use and kept until the program ends. Throws
    // AppError::libraryNotLoaded(), naming the picture, when it or one of its functions is
    // missing.
    static const HeifLibrary& get(const QString& picturePath);

    decltype(&heif_context_alloc) context_alloc = nullptr;
    decltype(&heif_context_free) context_free = nullptr;
    decltype(&heif_context_read_from_memory_without_copy) context_read_from_memory_without_copy =
        nullptr;
    decltype(&heif_context_get_primary_image_ID) context_get_primary_image_ID = nullptr;
    decltype(&heif_context_get_primary_image_handle) context_get_primary_image_handle = nullptr;
    decltype(&heif_image_handle_release) image_handle_release = nullptr;
    decltype(&heif_image_handle_get_width) image_handle_get_width = nullptr;
    decltype(&heif_image_handle_get_height) image_handle_get_height = nullptr;
    decltype(&heif_image_handle_has_alpha_channel) image_handle_has_alpha_channel = nullptr;
    decltype(&heif_image_handle_is_premultiplied_alpha) image_handle_is_premultiplied_alpha =
        nullptr;
    decltype(&heif_image_handle_get_color_profile_type) image_handle_get_color_profile_type =
        nullptr;
    decltype(&heif_image_handle_get_raw_color_profile_size)
        image_handle_get_raw_color_profile_size = nullptr;
    decltype(&heif_image_handle_get_raw_color_profile) image_handle_get_raw_color_profile = nullptr;
    decltype(&heif_image_handle_get_nclx_color_profile) image_handle_get_nclx_color_profile =
        nullptr;
    decltype(&heif_image_handle_get_list_of_thumbnail_IDs) image_handle_get_list_of_thumbnail_IDs =
        nullptr;
    decltype(&heif_image_handle_get_thumbnail) image_handle_get_thumbnail = nullptr;
    decltype(&heif_nclx_color_profile_free) nclx_color_profile_free = nullptr;
    decltype(&heif_decoding_options_alloc) decoding_options_alloc = nullptr;
    decltype(&heif_decoding_options_free) decoding_options_free = nullptr;
    decltype(&heif_decode_image) decode_image = nullptr;
    decltype(&heif_image_release) image_release = nullptr;
    decltype(&heif_image_get_width) image_get_width = nullptr;
    decltype(&heif_image_get_height) image_get_height = nullptr;
    decltype(&heif_image_get_plane_readonly) image_get_plane_readonly = nullptr;

private:
    HeifLibrary();
    bool m_loaded = false;
};

} // namespace quoralis
