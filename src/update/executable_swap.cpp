#include "update/executable_swap.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "support/atomic_write.h"
#include "support/os_error.h"

namespace dravolin {

namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr Elf64_Half kMachine = EM_386;
#elif defined(__arm__)
constexpr Elf64_Half kMachine = EM_ARM;
#elif defined(__riscv)
constexpr Elf64_Half kMachine = EM_RISCV;
#else
#error "the ELF machine of this processor is not known here"
#endif
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// The name replace_file_atomically gives its temporary file: "." + name + "." + six characters.
bool is_install_temp_name(std::string_view file_name, std::string_view executable_name) {
    const std::string prefix = "." + std::string(executable_name) + ".";
    if (file_name.size() != prefix.size() + 6 || !file_name.starts_with(prefix)) return false;
    for (const char c : file_name.substr(prefix.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

bool is_program_for_this_system(std::string_view package) {
    // The identification bytes and the machine field sit at the same places in 32- and 64-bit
    // headers; a file shorter than a whole header is no program.
    const std::size_t header_size = kClass == ELFCLASS64 ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr);
    if (package.size() < header_size) return false;
    const auto* ident = reinterpret_cast<const unsigned char*>(package.data());
    if (std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_CLASS] != kClass || ident[EI_DATA] != kByteOrder ||
        ident[EI_VERSION] != EV_CURRENT)
        return false;
    Elf64_Half type = 0;
    Elf64_Half machine = 0;
    std::memcpy(&type, package.data() + offsetof(Elf64_Ehdr, e_type), sizeof type);
    std::memcpy(&machine, package.data() + offsetof(Elf64_Ehdr, e_machine), sizeof machine);
    return (type == ET_EXEC || type == ET_DYN) && machine == kMachine;
}

void remove_abandoned_install_files(const std::filesystem::path& executable, std::chrono::seconds min_age) {
    const std::string name = executable.filename().native();
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (std::filesystem::directory_iterator it(executable.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        if (!is_install_temp_name(it->path().filename().native(), name)) continue;
        struct stat info {};
        // Only our own regular files, and none an install may still be writing.
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) continue;
        std::error_code time_error;
        const auto written = std::filesystem::last_write_time(it->path(), time_error);
        if (time_error || now - written < min_age) continue;
        ::unlink(it->path().c_str());
    }
}

Result<std::filesystem::path> running_executable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return fail("Could not find the running Dravolin program: " + system_error_text(error));
    // After an earlier update in this process's lifetime the link names the replaced file.
    std::string text = path.native();
    if (text.ends_with(kDeletedSuffix)) text.resize(text.size() - kDeletedSuffix.size());
    return std::filesystem::path(text);
}

Result<void> swap_in_executable(const std::filesystem::path& executable, std::string_view package) {
    if (!is_program_for_this_system(package))
        return fail("The update package is not a Dravolin program for this system, so it was not installed.");
    const std::string could_not = "Could not install the update into " + executable.native() + ": ";
    if (auto written = replace_file_atomically(executable, package, 0755); !written)
        return fail(could_not + written.error());
    const int folder = ::open(executable.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return fail(could_not + system_error_text(errno));
    const int status = ::fsync(folder);
    const int sync_error = errno;
    ::close(folder);
    if (status != 0) return fail(could_not + system_error_text(sync_error));
    return {};
}

}  // namespace dravolin
