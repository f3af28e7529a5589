#pragma once
// The built interface, compiled into the executable as Brotli-compressed files keyed by request
// path. The table itself is generated at build time (tools/embed-assets).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dravolin {

struct EmbeddedFile {
    std::string_view path;          // request path, e.g. "/assets/index.js"
    std::string_view content_type;  // e.g. "text/javascript"
    const unsigned char* data;      // Brotli stream
    std::size_t size;
    std::size_t original_size;
};

class AssetTable {
public:
    explicit AssetTable(std::span<const EmbeddedFile> files) : files_(files) {}

    // The file served at `path`: "/index.html", "/assets/…", "/fonts/…" and files at the root
    // (the page icon); nullptr for anything else or anything not built.
    const EmbeddedFile* find(std::string_view path) const;

    std::size_t size() const { return files_.size(); }

private:
    std::span<const EmbeddedFile> files_;
};

// The content of an embedded file; nullopt if the stream is damaged.
std::optional<std::string> decompress(const EmbeddedFile& file);

// Brotli at the highest quality, as the build compresses the interface.
std::string brotli_compress(std::string_view data);

// Content type of a served file, from its extension ("application/octet-stream" when unknown).
std::string_view content_type_for(std::string_view path);

// The interface of this build (defined in the generated source of the executable).
AssetTable embedded_interface();

}  // namespace dravolin
