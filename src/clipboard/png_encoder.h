#pragma once
// PNG files from raw pixels, made for the clipboard: the picture is written once and read by
// whatever program it is pasted into, so the encoder trades size for time (see the .cpp).

#include <cstdint>
#include <span>
#include <string>

#include "support/result.h"

namespace dravolin {

// `rgba`: `width` × `height` pixels, rows top to bottom without padding, four bytes a pixel
// (red, green, blue, alpha; not premultiplied, as a canvas reads them back). Fails when the sizes
// are zero or do not match the byte count.
Result<std::string> encode_png(std::span<const std::uint8_t> rgba, std::uint32_t width, std::uint32_t height);

}  // namespace dravolin
