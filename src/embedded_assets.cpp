/*
 * Finds the interface's embedded files by path, unpacks their brotli data and names a content type
 * from the extension. A path must first have one of a few accepted shapes and then equal a stored
 * path. The entry found carries the compressed bytes together with the original size, which
 * decompression needs for its buffer; compression is the opposite step.
 */
#include "embedded_assets.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace dravolin {

namespace {

// Paths are compared as written, with no decoding or normalising. Under the two folders any depth
// passes, elsewhere only a single name: "/icon.png" passes, "/other/icon.png" and "/" do not.
bool servable(std::string_view path) {
    if (path == "/index.html") return true;
    if (path.starts_with("/assets/") || path.starts_with("/fonts/")) return true;
    // Root files other than the entry page: the page icon.
    return path.size() > 1 && path.front() == '/' && path.find('/', 1) == std::string_view::npos;
}

}  // namespace

const EmbeddedFile* AssetTable::find(std::string_view path) const {
    if (!servable(path)) return nullptr;
    for (const EmbeddedFile& file : files_)
        if (file.path == path) return &file;
    return nullptr;
}

std::optional<std::string> decompress(const EmbeddedFile& file) {
    std::string out(file.original_size, '\0');
    // Holds the buffer's room going in and the bytes written coming out. The buffer is exactly the
    // original size, so a stream that unpacks to more fails in the decoder, and one that unpacks
    // to less is caught by the size comparison.
    std::size_t decoded_size = out.size();
    auto status =
        BrotliDecoderDecompress(file.size, file.data, &decoded_size, reinterpret_cast<std::uint8_t*>(out.data()));
    if (status != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != file.original_size) return std::nullopt;
    return out;
}

std::string brotli_compress(std::string_view data) {
    // Sized for the worst case, then cut to what was written. An empty result can only mean
    // failure, since even empty input compresses to at least one byte.
    std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
    std::size_t encoded_size = out.size();
    BROTLI_BOOL ok = BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                                           reinterpret_cast<const std::uint8_t*>(data.data()), &encoded_size,
                                           reinterpret_cast<std::uint8_t*>(out.data()));
    if (!ok) return {};
    out.resize(encoded_size);
    return out;
}

std::string_view content_type_for(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> types{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".webp", "image/webp"},
        {".gif", "image/gif"},
        {".ico", "image/x-icon"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
    }};
    // The last dot counts, so "/assets/app.min.js" gives ".js". If the only dot is in a folder
    // name, the extension contains a slash, matches no entry and gets the general type.
    auto dot = path.rfind('.');
    if (dot != std::string_view::npos) {
        std::string extension;
        for (char c : path.substr(dot))
            extension.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);  // ASCII, any locale
        for (const auto& [suffix, type] : types)
            if (extension == suffix) return type;
    }
    return "application/octet-stream";
}

}  // namespace dravolin
