// The libraries' own decodes that the loading of HEIF and PNG pictures is timed against:
//   bench_reference_decode heif <picture.heic>   libheif to interleaved RGB, as libheif does it
//   bench_reference_decode qt <picture>          Qt's QImageReader, whole picture
#include <QCoreApplication>
#include <QImageReader>

#include <cstdio>
#include <cstring>
#include <libheif/heif.h>

namespace {

int decodeHeif(const char* path)
{
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    int result = 1;
    if (heif_context_read_from_file(context, path, nullptr).code == heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok &&
        heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr)
                .code == heif_error_Ok)
        result = 0;
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_reference_decode heif|qt <picture>\n");
        return 2;
    }
    if (std::strcmp(argv[1], "heif") == 0)
        return decodeHeif(argv[2]);
    QCoreApplication application(argc, argv);
    QImageReader::setAllocationLimit(0); // no limit: the whole picture, whatever its size
    QImageReader reader(QString::fromLocal8Bit(argv[2]));
    return reader.read().isNull() ? 1 : 0;
}
