// A request's body is read whole from its stream, whatever its length against the reader's
// growing buffer, and a body over the limit is refused rather than read on without end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/stream_read.h"

namespace dravolin {
namespace {

// The xor with the offset's upper bits keeps 64 KiB blocks from being alike: offset 0 gives 0,
// while offset 65536 gives 0 ^ 1 = 1, so a block copied to the wrong place shows up in the
// comparison.
std::vector<std::uint8_t> patterned(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<std::uint8_t>((at * 131) ^ (at >> 16));
    return bytes;
}

GInputStream* memory_stream(const std::vector<std::uint8_t>& bytes) {
    GBytes* data = g_bytes_new(bytes.data(), bytes.size());
    // The GBytes holds its own copy of the vector and the stream takes its own reference to it, so
    // a temporary vector may be passed and the reference here dropped. The caller unrefs the
    // stream.
    GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
    g_bytes_unref(data);
    return stream;
}

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST(StreamRead, ReadsEveryByteWhateverTheLengthAgainstTheBuffer) {
    // All sizes stay below the 16 MiB limit passed below, so a failure here is never a refusal for
    // length.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kMiB - 1, kMiB, kMiB + 1, 4 * kMiB, 9 * kMiB + 7}) {
        const std::vector<std::uint8_t> sent = patterned(size);
        GInputStream* stream = memory_stream(sent);
        Result<std::vector<std::uint8_t>> read = read_whole_stream(stream, 16 * kMiB);
        g_object_unref(stream);
        ASSERT_TRUE(read) << size << ": " << read.error();
        EXPECT_EQ(read->size(), size);
        EXPECT_TRUE(*read == sent) << size;
    }
}

TEST(StreamRead, RefusesAStreamLongerThanTheLimit) {
    // The limit is inclusive: exactly 2 MiB passes and one byte more fails.
    for (const auto& [size, limit, ok] : std::vector<std::tuple<std::size_t, std::size_t, bool>>{
             {2 * kMiB, 2 * kMiB, true}, {2 * kMiB + 1, 2 * kMiB, false}, {10, 9, false}}) {
        GInputStream* stream = memory_stream(patterned(size));
        Result<std::vector<std::uint8_t>> read = read_whole_stream(stream, limit);
        g_object_unref(stream);
        EXPECT_EQ(static_cast<bool>(read), ok) << size << " of at most " << limit;
        if (!ok) {
            EXPECT_EQ(read.error(), "The data sent to the host is too large.");
        }
    }
}

}  // namespace
}  // namespace dravolin
