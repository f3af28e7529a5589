#include "league/error_body_text.h"

#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <optional>

#include <glib.h>

#include "support/utf8_text.h"

namespace dravolin {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

struct Decoder {
    std::string charset;
    std::string_view bytes;  // without the byte-order mark
};

std::string lower_ascii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(g_ascii_tolower(c));
    return lowered;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<std::string> charset_parameter(std::string_view content_type) {
    std::size_t semicolon = content_type.find(';');
    while (semicolon != std::string_view::npos) {
        std::string_view rest = content_type.substr(semicolon + 1);
        const std::size_t next = rest.find(';');
        std::string_view parameter = trim(rest.substr(0, next));
        const std::size_t equals = parameter.find('=');
        if (equals != std::string_view::npos && lower_ascii(trim(parameter.substr(0, equals))) == "charset") {
            std::string_view value = trim(parameter.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return lower_ascii(value);
        }
        semicolon = next == std::string_view::npos ? next : semicolon + 1 + next;
    }
    return std::nullopt;
}

// Web clients read these labels as the encodings below, and servers that send them mean those.
std::string iconv_name(const std::string& label) {
    if (label == "iso-8859-1" || label == "latin1" || label == "us-ascii" || label == "ascii" ||
        label == "iso_8859-1" || label == "l1" || label == "cp1252")
        return "WINDOWS-1252";
    if (label == "utf-16") return "UTF-16LE";
    return label;
}

Decoder choose_decoder(std::string_view body, std::string_view content_type) {
    if (body.starts_with("\xEF\xBB\xBF")) return {"UTF-8", body.substr(3)};
    if (body.starts_with("\xFF\xFE")) return {"UTF-16LE", body.substr(2)};
    if (body.starts_with("\xFE\xFF")) return {"UTF-16BE", body.substr(2)};
    const auto label = charset_parameter(content_type);
    return {label ? iconv_name(*label) : "UTF-8", body};
}

std::size_t code_unit_size(const std::string& charset) {
    const std::string name = lower_ascii(charset);
    if (name.starts_with("utf-16") || name.starts_with("ucs-2")) return 2;
    if (name.starts_with("utf-32") || name.starts_with("ucs-4")) return 4;
    return 1;
}

class Iconv {
public:
    explicit Iconv(const std::string& from) : handle_(iconv_open("UTF-8", from.c_str())) {}
    ~Iconv() {
        if (ok()) iconv_close(handle_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return handle_; }

private:
    iconv_t handle_;
};

// Converts to UTF-8, putting U+FFFD where the input does not decode and going on after it.
std::string convert(const Iconv& converter, std::string_view bytes, std::size_t unit) {
    std::string output;
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    while (in_left > 0) {
        char* out = buffer;
        std::size_t out_left = sizeof buffer;
        const std::size_t converted = iconv(converter.get(), &in, &in_left, &out, &out_left);
        output.append(buffer, static_cast<std::size_t>(out - buffer));
        if (converted != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        output += kReplacement;
        if (errno == EINVAL) break;  // cut off in the middle of a character
        const std::size_t skip = std::min(unit, in_left);
        in += skip;
        in_left -= skip;
        iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return output;
}

}  // namespace

std::string decode_body_text(std::string_view body, std::string_view content_type) {
    Decoder decoder = choose_decoder(body, content_type);
    Iconv converter(decoder.charset);
    std::string text;
    if (!converter.ok()) {
        decoder.charset = "UTF-8";
        Iconv utf8(decoder.charset);
        text = convert(utf8, decoder.bytes, 1);
    } else {
        text = convert(converter, decoder.bytes, code_unit_size(decoder.charset));
    }
    // glibc's converters pass some sequences that are not Unicode (code points past U+10FFFF from
    // UTF-8 or UCS-4), and the message must reach the page as valid UTF-8.
    return lossy_utf8(text);
}

}  // namespace dravolin
