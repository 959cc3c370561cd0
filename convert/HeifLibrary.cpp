/*
 * Binds to libheif at run time: the constructor opens the library and stores the address of each
 * needed function in a member through which it is called. get() creates the one instance on first
 * use and hands it out only if every lookup succeeded, so its callers need not test the pointers.
 */
#include "convert/HeifLibrary.h"

#include "raster/AppError.h"
#include "raster/Logging.h"

#include <dlfcn.h>
#include <type_traits>

namespace quoralis {

HeifLibrary::HeifLibrary()
{
    // Never closed: the codec libraries it loads may keep threads and registrations of their own.
    void* library = dlopen(QUORALIS_LIBHEIF_SONAME, RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the library's own symbols while it is opened, so a missing one shows up
    // here and not in the middle of a decode.
    if (!library) {
        qCWarning(lcLoading) << "cannot load" << QUORALIS_LIBHEIF_SONAME << ":" << dlerror();
        return;
    }
    bool complete = true;
    // The cast takes its type from the member being filled. dlsym knows no types, so the member's
    // declaration must match the library's function exactly.
    const auto need = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        // A miss does not end the lookups, so the log names every absent function at once.
        if (!function) {
            qCWarning(lcLoading) << "libheif has no" << name;
            complete = false;
        }
    };
    need(context_alloc, "heif_context_alloc");
    need(context_free, "heif_context_free");
    need(context_read_from_memory_without_copy, "heif_context_read_from_memory_without_copy");
    need(context_get_primary_image_ID, "heif_context_get_primary_image_ID");
    need(context_get_primary_image_handle, "heif_context_get_primary_image_handle");
    need(image_handle_release, "heif_image_handle_release");
    need(image_handle_get_width, "heif_image_handle_get_width");
    need(image_handle_get_height, "heif_image_handle_get_height");
    need(image_handle_has_alpha_channel, "heif_image_handle_has_alpha_channel");
    need(image_handle_is_premultiplied_alpha, "heif_image_handle_is_premultiplied_alpha");
    need(image_handle_get_color_profile_type, "heif_image_handle_get_color_profile_type");
    need(image_handle_get_raw_color_profile_size, "heif_image_handle_get_raw_color_profile_size");
    need(image_handle_get_raw_color_profile, "heif_image_handle_get_raw_color_profile");
    need(image_handle_get_nclx_color_profile, "heif_image_handle_get_nclx_color_profile");
    need(image_handle_get_list_of_thumbnail_IDs, "heif_image_handle_get_list_of_thumbnail_IDs");
    need(image_handle_get_thumbnail, "heif_image_handle_get_thumbnail");
    need(nclx_color_profile_free, "heif_nclx_color_profile_free");
    need(decoding_options_alloc, "heif_decoding_options_alloc");
    need(decoding_options_free, "heif_decoding_options_free");
    need(decode_image, "heif_decode_image");
    need(image_release, "heif_image_release");
    need(image_get_width, "heif_image_get_width");
    need(image_get_height, "heif_image_get_height");
    need(image_get_plane_readonly, "heif_image_get_plane_readonly");
    m_loaded = complete;
}

const HeifLibrary& HeifLibrary::get(const QString& picturePath)
{
    // Initialised once, even when several threads arrive together. A failed load is not tried
    // again: each later call throws, with the path of the picture then being opened.
    static const HeifLibrary library;
    if (!library.m_loaded)
        throw AppError::libraryNotLoaded(picturePath, QStringLiteral(QUORALIS_LIBHEIF_SONAME));
    return library;
}

} // namespace quoralis
