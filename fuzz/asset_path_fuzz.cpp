// Paths the page may ask for: an asset-scheme request path, and a skin's load-screen asset path.
// Neither may lead outside its folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "asset_scope.h"
#include "load_screen.h"

namespace {

namespace fs = std::filesystem;

// A League folder inside local application data, with one file inside and one outside.
struct Machine {
    fs::path root;
    fs::path league;
    Machine() {
        std::string pattern = (fs::temp_directory_path() / "dravolin-fuzz-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        league = root / "local" / "Riot Games" / "League of Legends";
        fs::create_directories(league / "Game");
        std::ofstream(league / "Game" / "x.jpg") << "inside";
        std::ofstream(root / "local" / "secret.txt") << "outside";
        fs::create_symlink(root / "local" / "secret.txt", league / "link.jpg");
    }
};

bool lexically_inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Machine machine;
    static const dravolin::AssetScope scope({"$LOCALDATA/Riot Games/League of Legends/**"},
                                            (machine.root / "local").string());
    const std::string input(reinterpret_cast<const char*>(data), size);

    // The request path is relative to the machine's root, so the fuzzer can reach the files.
    const std::string request = "/" + machine.root.string() + "/" + input;
    const std::string path = dravolin::asset_url_path(request.c_str());
    if (auto file = scope.open(path)) {
        std::error_code error;
        const fs::path real = fs::canonical(path, error);
        if (error || !lexically_inside(real, fs::canonical(machine.league))) std::abort();
    }

    dravolin::LoadScreenRequest load_screen{"Ahri", 103, 1, input};
    for (const fs::path& candidate : dravolin::load_screen_candidates(machine.league, load_screen))
        if (!lexically_inside(candidate, machine.league)) std::abort();
    return 0;
}
