// settings.json as any bytes: reading never fails, and a remembered folder survives a save/load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto folder = dravolin::remembered_folder_of(text);
    if (folder) {
        // What was read is written back as a document that reads the same.
        if (dravolin::remembered_folder_of(dravolin::settings_text(*folder)) != folder) std::abort();
    }
    return 0;
}
