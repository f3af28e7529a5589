#pragma once
// Throwaway minisign key pairs and signatures made with the minisign program itself, so the tests
// check that the host reads what the real tool writes. Nothing here is ever kept.

#include <glib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dravolin::testing {

inline void run_minisign(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "minisign");
    std::vector<gchar*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    gint status = 0;
    gchar* out = nullptr;
    gchar* err = nullptr;
    GError* error = nullptr;
    const bool ran =
        g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status, &error);
    std::string message = err ? err : "";
    g_free(out);
    g_free(err);
    if (!ran) {
        message = error ? error->message : "cannot run minisign";
        g_clear_error(&error);
        throw std::runtime_error("minisign is needed for these tests (scripts/setup installs it): " + message);
    }
    if (!g_spawn_check_wait_status(status, nullptr)) throw std::runtime_error("minisign failed: " + message);
}

inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The ELF header of this very test program: what a program of this system starts with.
inline std::string this_systems_elf_header() {
    std::string header = read_text("/proc/self/exe").substr(0, 64);
    if (header.size() < 64) throw std::runtime_error("cannot read this program's own header");
    return header;
}

// Bytes that pass for a program of this system (they start with its ELF header), `padding` bytes
// of filler, then `tail`.
inline std::string program_bytes(std::string_view tail, std::size_t padding = 0) {
    std::string bytes = this_systems_elf_header();
    bytes.append(padding, 'p');
    bytes.append(tail);
    return bytes;
}

// One key pair in `folder`, named `name`.
class MinisignKeyPair {
public:
    MinisignKeyPair(const std::filesystem::path& folder, const std::string& name)
        : public_key_(folder / (name + ".pub")), secret_key_(folder / (name + ".key")) {
        run_minisign({"-G", "-W", "-p", public_key_.string(), "-s", secret_key_.string()});
    }

    // The public-key file's text.
    std::string public_key_file() const { return read_text(public_key_); }

    // The signature file's text for `file`; `legacy` makes the older "Ed" form. The trusted comment
    // is the one the publishing script writes, for version 0.5.6 unless given.
    std::string sign(const std::filesystem::path& file, bool legacy = false,
                     const std::string& trusted = "timestamp:1\tfile:dravolin\tversion:0.5.6") const {
        const std::filesystem::path signature = file.string() + ".minisig";
        std::vector<std::string> arguments = {
            "-S", "-s", secret_key_.string(), "-m", file.string(), "-x", signature.string(), "-t", trusted};
        if (legacy) arguments.push_back("-l");
        run_minisign(arguments);
        return read_text(signature);
    }

private:
    std::filesystem::path public_key_, secret_key_;
};

}  // namespace dravolin::testing
