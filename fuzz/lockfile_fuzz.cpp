// The League client's lockfile, as any bytes a file of that name could hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "league/lockfile.h"
#include "support/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto lockfile = dravolin::parse_lockfile(text, "/League of Legends/lockfile")) {
        // A record is only ever made from valid UTF-8, and its fields come from the text.
        if (dravolin::lossy_utf8(lockfile->password) != lockfile->password) std::abort();
        if (text.find(lockfile->protocol) == std::string_view::npos) std::abort();
    }
    return 0;
}
