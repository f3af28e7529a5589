#include <gtest/gtest.h>

#include "embedded_assets.h"

namespace dravolin {
namespace {

// A table built the way tools/embed-assets builds it.
struct Built {
    std::vector<std::string> compressed;
    std::vector<std::string> originals;
    std::vector<EmbeddedFile> files;
};

Built build(std::vector<std::pair<std::string, std::string>> entries) {
    Built b;
    b.compressed.reserve(entries.size());
    b.originals.reserve(entries.size());
    b.files.reserve(entries.size());
    for (auto& [path, content] : entries) {
        b.originals.push_back(path);
        b.compressed.push_back(brotli_compress(content));
        const std::string& stored_path = b.originals.back();
        const std::string& c = b.compressed.back();
        b.files.push_back({stored_path, content_type_for(stored_path), reinterpret_cast<const unsigned char*>(c.data()),
                           c.size(), content.size()});
    }
    return b;
}

TEST(EmbeddedAssets, RoundTripsEveryFile) {
    std::string big(200000, 'x');
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    Built b = build({{"/index.html", "<!doctype html><title>Dravolin</title>"},
                     {"/assets/index.js", big},
                     {"/fonts/inter.woff2", std::string("\x00\x01\x02\xff", 4)},
                     {"/dravolin-icon.png", ""}});
    AssetTable table(b.files);
    EXPECT_EQ(decompress(*table.find("/index.html")), "<!doctype html><title>Dravolin</title>");
    EXPECT_EQ(decompress(*table.find("/assets/index.js")), big);
    EXPECT_EQ(decompress(*table.find("/fonts/inter.woff2")), std::string("\x00\x01\x02\xff", 4));
    EXPECT_EQ(decompress(*table.find("/dravolin-icon.png")), "");
    EXPECT_LT(b.files[1].size, big.size() / 4);
}

TEST(EmbeddedAssets, ServesOnlyBuiltFilesAtTheirPaths) {
    Built b =
        build({{"/index.html", "a"}, {"/assets/index.js", "b"}, {"/dravolin-icon.png", "c"}, {"/other/x.txt", "d"}});
    AssetTable table(b.files);
    for (const char* missing : {"/", "", "/index.htm", "/INDEX.HTML", "/assets/", "/assets/other.js", "/other/x.txt",
                                "/fonts/none.woff2", "index.html", "/assets/../index.html"})
        EXPECT_EQ(table.find(missing), nullptr) << missing;
    EXPECT_NE(table.find("/dravolin-icon.png"), nullptr);
}

TEST(EmbeddedAssets, TruncatedStreamDoesNotDecode) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += std::to_string(i * 7919 % 1013);
    Built b = build({{"/index.html", text}});
    b.files[0].size /= 2;
    EXPECT_FALSE(decompress(b.files[0]).has_value());
}

TEST(EmbeddedAssets, ContentTypes) {
    struct Case {
        const char* path;
        const char* type;
    } cases[] = {
        {"/index.html", "text/html; charset=utf-8"},
        {"/assets/index.js", "text/javascript; charset=utf-8"},
        {"/assets/style.css", "text/css; charset=utf-8"},
        {"/assets/logo.svg", "image/svg+xml"},
        {"/dravolin-icon.png", "image/png"},
        {"/fonts/a.woff2", "font/woff2"},
        {"/fonts/a.TTF", "font/ttf"},
        {"/x.JPG", "image/jpeg"},
        {"/noext", "application/octet-stream"},
    };
    for (const Case& c : cases) EXPECT_EQ(content_type_for(c.path), c.type) << c.path;
}

}  // namespace
}  // namespace dravolin
