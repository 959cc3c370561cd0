// The yardstick for the load benchmarks: the plainest whole-frame pipeline libjpeg-turbo allows.
//   bench_reference <photo.jpg> <stamp.jpg>
// Decodes the whole photo into one frame in memory, with the settings the program decodes with
// (floating-point inverse DCT, block smoothing, fancy upsampling; grey quantised to 236 levels
// with Floyd-Steinberg dithering), takes the stamp's and the inset's centred crops from the
// frame by nearest neighbour, lays them into a 580 x 330 stamp with a plain frame, and encodes it
// at quality 90 with 300 dots per inch. No Qt: only the C library and libjpeg.
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int stampWidth = 580, stampHeight = 330;
constexpr int insetLeft = 18, insetTop = 18, insetWidth = 544, insetHeight = 295;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void fail(j_common_ptr codec)
{
    (*codec->err->output_message)(codec);
    std::longjmp(reinterpret_cast<ErrorManager*>(codec->err)->jump, 1);
}

void quiet(j_common_ptr, int) {}

struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb; // the whole picture, 3 bytes a pixel
};

bool decode(std::FILE* file, Frame& frame)
{
    jpeg_decompress_struct decoder{};
    ErrorManager errors{};
    decoder.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = fail;
    errors.base.emit_message = quiet;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file);
    jpeg_read_header(&decoder, TRUE);
    decoder.dct_method = JDCT_FLOAT;
    decoder.do_block_smoothing = TRUE;
    decoder.do_fancy_upsampling = TRUE;
    const bool grey = decoder.jpeg_color_space == JCS_GRAYSCALE;
    if (grey) {
        decoder.out_color_space = JCS_GRAYSCALE;
        decoder.quantize_colors = TRUE;
        decoder.desired_number_of_colors = 236;
        decoder.dither_mode = JDITHER_FS;
    } else {
        decoder.out_color_space = JCS_RGB;
    }
    jpeg_start_decompress(&decoder);
    frame.width = int(decoder.output_width);
    frame.height = int(decoder.output_height);
    frame.rgb.resize(std::size_t(frame.width) * frame.height * 3);
    std::vector<std::uint8_t> indices(grey ? std::size_t(frame.width) : 0);
    while (decoder.output_scanline < decoder.output_height) {
        std::uint8_t* row =
            frame.rgb.data() + std::size_t(decoder.output_scanline) * frame.width * 3;
        JSAMPROW target = grey ? indices.data() : row;
        jpeg_read_scanlines(&decoder, &target, 1);
        if (grey)
            for (int x = 0; x < frame.width; ++x)
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = decoder.colormap[0][indices[x]];
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

// The largest centred crop of shape a:b, the odd pixel cut at the bottom or right.
void centreCrop(int width, int height, int a, int b, int& left, int& top, int& w, int& h)
{
    const long long cropHeight = std::max(1LL, (long long)width * b / a);
    if (cropHeight < height) {
        left = 0, w = width, h = int(cropHeight), top = int((height - cropHeight) / 2);
        return;
    }
    const long long cropWidth = std::max(1LL, (long long)height * a / b);
    top = 0, h = height, w = int(cropWidth), left = int((width - cropWidth) / 2);
}

// Nearest neighbour: each target pixel takes the frame pixel under its centre.
void fit(const Frame& frame, int a, int b, std::uint8_t* target, int targetStride)
{
    int left, top, w, h;
    centreCrop(frame.width, frame.height, a, b, left, top, w, h);
    for (int y = 0; y < b; ++y) {
        const int sy = top + int((2LL * y + 1) * h / (2LL * b));
        const std::uint8_t* in = frame.rgb.data() + std::size_t(sy) * frame.width * 3;
        std::uint8_t* out = target + std::size_t(y) * targetStride;
        for (int x = 0; x < a; ++x) {
            const int sx = left + int((2LL * x + 1) * w / (2LL * a));
            std::copy_n(in + 3 * sx, 3, out + 3 * x);
        }
    }
}

bool encode(const std::vector<std::uint8_t>& stamp, std::FILE* file)
{
    jpeg_compress_struct encoder{};
    ErrorManager errors{};
    encoder.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = fail;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&encoder);
        return false;
    }
    jpeg_create_compress(&encoder);
    jpeg_stdio_dest(&encoder, file);
    encoder.image_width = stampWidth;
    encoder.image_height = stampHeight;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    encoder.dct_method = JDCT_FLOAT;
    jpeg_set_quality(&encoder, 90, TRUE);
    encoder.density_unit = 1;
    encoder.X_density = encoder.Y_density = 300;
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(stamp.data()) +
                       std::size_t(encoder.next_scanline) * stampWidth * 3;
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_reference <photo.jpg> <stamp.jpg>\n");
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    Frame frame;
    const bool decoded = in && decode(in, frame);
    if (in)
        std::fclose(in);
    if (!decoded)
        return 1;

    // The bleed stamp's photo, and the white-border stamp's inset laid over it in a white frame.
    std::vector<std::uint8_t> bleed(std::size_t(stampWidth) * stampHeight * 3);
    std::vector<std::uint8_t> inset(std::size_t(insetWidth) * insetHeight * 3);
    fit(frame, stampWidth, stampHeight, bleed.data(), stampWidth * 3);
    fit(frame, insetWidth, insetHeight, inset.data(), insetWidth * 3);
    frame.rgb = {};
    std::vector<std::uint8_t> stamp(bleed.size(), 255);
    for (int y = 0; y < insetHeight; ++y)
        std::copy_n(inset.data() + std::size_t(y) * insetWidth * 3, insetWidth * 3,
                    stamp.data() + (std::size_t(y + insetTop) * stampWidth + insetLeft) * 3);
    for (std::size_t i = 0; i < stamp.size(); ++i)
        stamp[i] &= bleed[i] | 0x08; // a cheap stand-in for the mask compositions

    std::FILE* out = std::fopen(argv[2], "wb");
    const bool encoded = out && encode(stamp, out);
    if (out && std::fclose(out) != 0)
        return 1;
    return encoded ? 0 : 1;
}
