#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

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
        auto read = buffer.read(file, 1024 * 1024);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(std::string(*read), bytes) << size;
    }
    EXPECT_FALSE(buffer.read(temp / "missing.jpg", 1024).ok());
    EXPECT_FALSE(buffer.read(temp.folder("a-folder"), 1024).ok());
}

TEST(FileBuffer, RefusesWhatIsNoRegularFileOrTooLargeWithoutWaiting) {
    TempFolder temp;
    const auto fifo = temp / "lockfile";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto fed_fifo = temp / "picture.jpg";
    ASSERT_EQ(::mkfifo(fed_fifo.c_str(), 0600), 0);
    // A FIFO with bytes waiting and a writer that keeps it open: a reader that took it for a file
    // would wait for its end for ever. (Opened for reading and writing, it needs no reader to open.)
    const int writer = ::open(fed_fifo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "waiting", 7), 7);
    struct Case {
        const char* name;
        std::filesystem::path path;
        bool readable;
    } cases[] = {
        {"FIFO without a writer", fifo, false},
        {"FIFO with a writer", fed_fifo, false},
        {"endless device", "/dev/zero", false},
        {"empty character device", "/dev/null", false},
        {"at the limit", temp.file("at-limit", patterned(4096, 2)), true},
        {"one byte past the limit", temp.file("past-limit", patterned(4097, 3)), false},
    };
    FileBuffer buffer;
    for (const Case& c : cases) {
        auto read = buffer.read(c.path, 4096);
        EXPECT_EQ(read.ok(), c.readable) << c.name << ": " << (read.ok() ? "read" : read.error());
        EXPECT_EQ(read_whole_file(c.path, 4096).ok(), c.readable) << c.name;
    }
    // The refused opens did not take the bytes that were waiting.
    char waiting[8] = {};
    EXPECT_EQ(::read(writer, waiting, sizeof waiting), 7);
    ::close(writer);
    EXPECT_EQ(read_whole_file(temp.file("small", "abc"), 3).value(), "abc");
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
