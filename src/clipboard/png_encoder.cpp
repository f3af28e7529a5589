#include "clipboard/png_encoder.h"

#include <zlib.h>

#include <vector>

namespace dravolin {

namespace {

// Each row is stored as its difference from the pixel to its left (the PNG "Sub" filter), and
// deflate looks only for runs of one repeated byte (Z_RLE): flat areas, gradients and borders
// become runs of zeros, which need no search for earlier matches, while painted art, where a
// search finds little, is left to the Huffman codes. Measured against zlib's level 1 without
// filters: about as fast on a comp picture of flat areas and gradients, three times as fast and a
// third smaller on photographic noise.
constexpr int kLevel = 1;
constexpr int kStrategy = Z_RLE;
constexpr std::uint8_t kSubFilter = 1;

void put_u32(std::string& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// Ends the chunk whose length field starts at `start`: writes its length and appends the CRC of
// its type and data.
void close_chunk(std::string& out, std::size_t start) {
    const std::size_t data_size = out.size() - start - 8;
    for (int i = 0; i < 4; ++i) out[start + i] = static_cast<char>(data_size >> (24 - 8 * i));
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start + 4);
    put_u32(out, static_cast<std::uint32_t>(crc32(0, typed, static_cast<uInt>(data_size + 4))));
}

struct Deflater {
    z_stream stream{};
    bool ready = false;
    ~Deflater() {
        if (ready) deflateEnd(&stream);
    }
};

}  // namespace

Result<std::string> encode_png(std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) return fail("A picture needs at least one pixel.");
    const std::uint64_t row_bytes = std::uint64_t{width} * 4;
    if (rgba.size() != row_bytes * height) return fail("The picture's pixels do not match its size.");
    // PNG lengths are 31-bit; the single image-data chunk below must fit one.
    if (rgba.size() > (std::uint64_t{1} << 30)) return fail("The picture is too large to encode.");

    Deflater deflater;
    z_stream& z = deflater.stream;
    if (deflateInit2(&z, kLevel, Z_DEFLATED, 15, 9, kStrategy) != Z_OK)
        return fail("The picture could not be encoded: out of memory.");
    deflater.ready = true;
    std::string png;
    png.append("\x89PNG\r\n\x1a\n", 8);

    std::size_t chunk = png.size();
    png.append("\0\0\0\0IHDR", 8);
    put_u32(png, width);
    put_u32(png, height);
    png.append({8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, filters per row, not interlaced
    close_chunk(png, chunk);

    chunk = png.size();
    png.append("\0\0\0\0IDAT", 8);
    // The compressed rows pass through a small buffer: room for the worst case up front would be
    // as large as the pixels, and clearing it costs more than the whole encoding of a flat picture.
    std::vector<Bytef> out_buffer(std::size_t{1} << 18);
    auto drain = [&] {
        png.append(reinterpret_cast<const char*>(out_buffer.data()), out_buffer.size() - z.avail_out);
        z.next_out = out_buffer.data();
        z.avail_out = static_cast<uInt>(out_buffer.size());
    };
    z.next_out = out_buffer.data();
    z.avail_out = static_cast<uInt>(out_buffer.size());

    std::vector<std::uint8_t> row(row_bytes + 1);
    row[0] = kSubFilter;
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* pixels = rgba.data() + y * row_bytes;
        std::uint8_t* out = row.data() + 1;
        for (std::size_t i = 0; i < 4; ++i) out[i] = pixels[i];
        for (std::size_t i = 4; i < row_bytes; ++i) out[i] = static_cast<std::uint8_t>(pixels[i] - pixels[i - 4]);
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            const int status = deflate(&z, flush);
            if (status == Z_STREAM_END) break;
            if (status != Z_OK && status != Z_BUF_ERROR) return fail("The picture could not be encoded.");
            if (z.avail_out != 0 && z.avail_in == 0 && flush == Z_NO_FLUSH) break;
            drain();
        }
    }
    drain();
    if (png.size() - chunk - 8 > 0x7fffffff) return fail("The picture is too large to encode.");
    close_chunk(png, chunk);

    chunk = png.size();
    png.append("\0\0\0\0IEND", 8);
    close_chunk(png, chunk);
    return png;
}

}  // namespace dravolin
