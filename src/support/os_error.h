#pragma once
// How a system error reads inside a user-facing message: the system's description, then the code.

#include <string>
#include <system_error>

namespace dravolin {

inline std::string system_error_text(const std::error_code& error) {
    return error.message() + " (os error " + std::to_string(error.value()) + ")";
}

inline std::string system_error_text(int error_number) {
    return system_error_text(std::error_code(error_number, std::system_category()));
}

}  // namespace dravolin
