#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <thread>

#include "support/base64.h"
#include "support/file_read.h"
#include "support/temp_folder.h"

namespace dravolin {
namespace {

std::string patterned(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7 + i / 251) & 0xff);
    return bytes;
}

TEST(FileBuffer, EachReadGivesExactlyThatFileWhateverCameBefore) {
    TempFolder temp;
    FileBuffer buffer;
    // Larger, smaller, empty, larger again: a reused block must never show a previous file's tail.
    for (const std::size_t size : {300u * 1024u, 1000u, 0u, 700u * 1024u, 5u}) {
        const std::string bytes = patterned(size, static_cast<unsigned>(size));
        const auto file = temp.file("picture-" + std::to_string(size) + ".jpg", bytes);
        auto read = buffer.read(file);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(std::string(*read), bytes) << size;
    }
    EXPECT_FALSE(buffer.read(temp / "missing.jpg").ok());
    EXPECT_FALSE(buffer.read(temp.folder("a-folder")).ok());
}

TEST(FileBuffer, ReadsAStreamOfUnknownSizeBeyondItsFirstBlock) {
    // A pipe reports no size: the buffer starts small and must keep what it read while growing.
    TempFolder temp;
    const auto fifo = temp / "stream";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bytes = patterned(200 * 1024 + 17, 3);
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << bytes; });
    FileBuffer buffer;
    auto read = buffer.read(fifo);
    writer.join();
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(std::string(*read), bytes);
    EXPECT_EQ(read_whole_file(temp.file("small", "abc")).value(), "abc");
}

TEST(Base64, MatchesGlibAcrossTheEncodersBlockBoundaries) {
    // The encoder works in blocks of 3,072 input bytes, and within a block twelve at a time while
    // sixteen are left; sizes around those steps, whole blocks and every tail length are where a
    // slip would show.
    for (const std::size_t size :
         {1u, 2u, 3u, 12u, 15u, 16u, 17u, 27u, 28u, 29u, 3071u, 3072u, 3073u, 3074u, 6144u, 6145u, 300u * 1024u + 2u}) {
        const std::string bytes = patterned(size, static_cast<unsigned>(size));
        gchar* expected = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
        std::string out = "prefix,";
        append_base64(out, bytes);
        EXPECT_EQ(out, std::string("prefix,") + expected) << size;
        g_free(expected);
    }
}

}  // namespace
}  // namespace dravolin
