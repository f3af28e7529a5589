// The bare counterpart of the copy benchmark: the host's PNG encoder alone on the same pixels,
// outside the app, and libpng at its fastest settings (level 1, no filters) beside it.
//   png-encode-bench <rgba file> <width> <height> [runs]
// Prints one line per encoder: the median and the fastest time in milliseconds and the file size.
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "clipboard/png_encoder.h"

namespace {

double now_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::size_t libpng_fastest(const std::vector<std::uint8_t>& rgba, std::uint32_t width, std::uint32_t height) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (std::uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba.data() + std::size_t{y} * width * 4));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out.size();
}

template <class Encode>
void measure(const char* name, int runs, Encode encode) {
    std::vector<double> times;
    std::size_t size = 0;
    for (int run = 0; run < runs; ++run) {
        const double start = now_ms();
        size = encode();
        times.push_back(now_ms() - start);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s %.1f %.1f %zu\n", name, times[times.size() / 2], times.front(), size);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <rgba file> <width> <height> [runs]\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> rgba{std::istreambuf_iterator<char>(file), {}};
    const auto width = static_cast<std::uint32_t>(std::stoul(argv[2]));
    const auto height = static_cast<std::uint32_t>(std::stoul(argv[3]));
    const int runs = argc > 4 ? std::max(1, std::stoi(argv[4])) : 1;
    if (rgba.size() != std::size_t{width} * height * 4) {
        std::fprintf(stderr, "%s holds %zu bytes, not %u × %u × 4\n", argv[1], rgba.size(), width, height);
        return 2;
    }
    measure("host-encoder", runs, [&] {
        auto png = dravolin::encode_png(rgba, width, height);
        return png ? png->size() : 0;
    });
    measure("libpng-level1", runs, [&] { return libpng_fastest(rgba, width, height); });
    return 0;
}
