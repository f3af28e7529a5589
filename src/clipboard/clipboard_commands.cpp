/*
 * Turns raw pixels from the interface into a PNG and offers it to the clipboard. The registration
 * at the end ties the command's name, its arguments and its lane to the body. The body checks the
 * sides and then the byte count before it encodes, and the first step that fails supplies the
 * message; success resolves with null.
 */
#include "clipboard/clipboard_commands.h"

#include <string>

#include "clipboard/png_encoder.h"

namespace dravolin {

namespace {

std::string side_error(const char* side) {
    return "The picture's " + std::string(side) + " must be between 1 and " + std::to_string(kMaxPictureSide) +
           " pixels.";
}

Result<Json> write_png(const Args& args, Facilities& facilities) {
    const std::int64_t width = *args.integer("width");
    const std::int64_t height = *args.integer("height");
    if (width < 1 || width > kMaxPictureSide) return fail(side_error("width"));
    if (height < 1 || height > kMaxPictureSide) return fail(side_error("height"));
    // Four bytes a pixel. The side checks have to come first: they rule out negative values, and
    // with both sides at 16384 the product is 2^30, so it cannot overflow and the casts to 32 bits
    // below lose nothing.
    const std::uint64_t expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
    if (expected > kMaxBinaryArgBytes) return fail("The picture is too large for the clipboard.");
    const ByteBuffer pixels = args.bytes("pixels");
    if (pixels->size() != expected)
        return fail("The picture's pixels do not match its size: " + std::to_string(width) + " × " +
                    std::to_string(height) + " needs " + std::to_string(expected) + " bytes, got " +
                    std::to_string(pixels->size()) + ".");
    Result<std::string> png =
        encode_png(*pixels, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
    if (!png) return fail(png.error());
    // A value here means failure, the reverse of the Result above: it holds the message to reject
    // with.
    if (auto error = facilities.offer_png(std::move(png).value())) return fail(*error);
    return Json(nullptr);
}

}  // namespace

void add_clipboard_commands(CommandTable& table) {
    table.add(
        {"clipboard:write_png",
         {{"width", ArgType::Integer, true}, {"height", ArgType::Integer, true}, {"pixels", ArgType::Bytes, true}},
         write_png,
         // Encoding is local work that waits on nobody; the clipboard hand-over is a short
         // step on the main thread.
         TaskKind::LocalWork});
}

}  // namespace dravolin
