#include "support/stream_read.h"

#include <cstring>
#include <memory>
#include <string>

namespace dravolin {

Result<std::vector<std::uint8_t>> read_whole_stream(GInputStream* stream, std::size_t max_bytes) {
    // The buffer grows by doubling and is never cleared first (a vector's resize would write
    // every byte twice); the stream's length is not known ahead.
    std::size_t capacity = std::size_t{1} << 20;
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    std::size_t size = 0;
    for (;;) {
        gsize read = 0;
        GError* error = nullptr;
        const gboolean ok =
            g_input_stream_read_all(stream, buffer.get() + size, capacity - size, &read, nullptr, &error);
        if (!ok) {
            std::string message = std::string("The data sent to the host could not be read: ") + error->message;
            g_error_free(error);
            return fail(std::move(message));
        }
        size += read;
        if (size > max_bytes) return fail("The data sent to the host is too large.");
        if (size < capacity) break;
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity * 2);
        std::memcpy(larger.get(), buffer.get(), size);
        buffer = std::move(larger);
        capacity *= 2;
    }
    return std::vector<std::uint8_t>(buffer.get(), buffer.get() + size);
}

}  // namespace dravolin
