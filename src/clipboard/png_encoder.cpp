#include "clipboard/png_encoder.h"

#include <zlib.h>

#include <vector>

namespace dravolin {

namespace {

// Each row is stored as its difference from the pixel to its left (the PNG "Sub" filter), and
// deflate looks only for runs of one repeated byte (Z_RLE): flat areas, gradients and borders
// become runs of zeros, which need no search for earlier matches, while painted art, where a
// search finds little, is left to the Huffman codes. Measured on the comp picture and on noise,
// this was several times quicker than zlib's level 1 without filters, and smaller.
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
    const uLong bound = deflateBound(&z, static_cast<uLong>((row_bytes + 1) * height));

    std::string png;
    png.reserve(8 + 25 + 12 + bound + 12);
    png.append("\x89PNG\r\n\x1a\n", 8);

    std::size_t chunk = png.size();
    png.append("\0\0\0\0IHDR", 8);
    put_u32(png, width);
    put_u32(png, height);
    png.append({8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, filters per row, not interlaced
    close_chunk(png, chunk);

    // The compressed rows go straight into the chunk: its room is the bound reserved above.
    chunk = png.size();
    png.append("\0\0\0\0IDAT", 8);
    const std::size_t data_at = png.size();
    png.resize(data_at + bound);
    z.next_out = reinterpret_cast<Bytef*>(png.data() + data_at);
    z.avail_out = static_cast<uInt>(bound);

    std::vector<std::uint8_t> row(row_bytes + 1);
    row[0] = kSubFilter;
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* pixels = rgba.data() + y * row_bytes;
        std::uint8_t* out = row.data() + 1;
        for (std::size_t i = 0; i < 4; ++i) out[i] = pixels[i];
        for (std::size_t i = 4; i < row_bytes; ++i) out[i] = static_cast<std::uint8_t>(pixels[i] - pixels[i - 4]);
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int status = deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) return fail("The picture could not be encoded.");
    }
    if (z.avail_in != 0 || z.total_out > bound) return fail("The picture could not be encoded.");
    png.resize(data_at + z.total_out);
    close_chunk(png, chunk);

    chunk = png.size();
    png.append("\0\0\0\0IEND", 8);
    close_chunk(png, chunk);
    return png;
}

}  // namespace dravolin
