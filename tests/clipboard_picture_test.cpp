// The clipboard command takes a picture's raw pixels as binary data, checks them, encodes a PNG
// and hands it to the clipboard. The PNGs are read back with libpng, a decoder independent of the
// encoder, so a file that only our own reader would accept fails here.
#include <gtest/gtest.h>
#include <png.h>

#include <random>

#include "bridge/dispatch.h"
#include "clipboard/clipboard_commands.h"
#include "clipboard/png_encoder.h"
#include "support/fake_facilities.h"

namespace dravolin {
namespace {

// The pixels are held as four bytes each in the order R, G, B, A, the same layout the encoder is
// given, so a test can compare rgba with its input byte for byte.
struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes with libpng's simplified reader; nullopt (with libpng's reason in the failure) when it
// refuses the file.
std::optional<Decoded> decode_png(const std::string& png) {
    // The simplified API wants the whole structure zeroed and the version set before the first
    // call, otherwise libpng rejects the image.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        ADD_FAILURE() << "libpng refused the file: " << image.message;
        return std::nullopt;
    }
    // The format has to be chosen before the next line, because PNG_IMAGE_SIZE works out the
    // buffer size from it. Asking for RGBA makes libpng deliver 8-bit channels with alpha however
    // the file stores them.
    image.format = PNG_FORMAT_RGBA;
    Decoded out{image.width, image.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    // A row stride of 0 means rows packed without padding, which matches the size of the buffer.
    // No background colour is given, since the alpha channel is kept, and no colour map is needed
    // for RGBA.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        ADD_FAILURE() << "libpng could not read the pixels: " << image.message;
        return std::nullopt;
    }
    return out;
}

// Noise (which deflate cannot shrink) with every alpha value, beside flat runs (which it can):
// the two ways the comp picture's areas look to the encoder.
std::vector<std::uint8_t> test_pixels(std::uint32_t width, std::uint32_t height) {
    // Widening width first keeps the whole product in std::size_t instead of 32 bits.
    std::vector<std::uint8_t> rgba(std::size_t{width} * height * 4);
    // The seed depends on the size alone, so a failure repeats with the same pixels on the next
    // run; 7 × 5 seeds with 922.
    std::mt19937 random(width * 131 + height);
    // i / 4 is the pixel and its remainder by width the column. Columns below width / 2 get a
    // random value per byte, the others the fixed pixel 0, 60, 120, 180. A picture one pixel wide
    // has no noise at all, because 1 / 2 is 0.
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] =
            (i / 4) % width < width / 2 ? static_cast<std::uint8_t>(random()) : static_cast<std::uint8_t>(i % 4 * 60);
    return rgba;
}

// The sizes cover a single pixel, an odd width, sides of 257 that no longer fit in one byte, and a
// large picture of 2124 × 1044 × 4 = 8,869,824 bytes.
TEST(PngEncoder, WritesFilesThatAnIndependentDecoderReadsBackExactly) {
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {{1, 1}, {3, 2}, {1, 257}, {257, 1}, {2124, 1044}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " × " + std::to_string(height));
        const std::vector<std::uint8_t> rgba = test_pixels(width, height);
        Result<std::string> png = encode_png(rgba, width, height);
        ASSERT_TRUE(png) << png.error();
        std::optional<Decoded> decoded = decode_png(*png);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, width);
        EXPECT_EQ(decoded->height, height);
        // Comparing inside EXPECT_TRUE keeps the pixel values out of the failure message.
        EXPECT_TRUE(decoded->rgba == rgba) << "the pixels changed on the way";
    }
}

// Sixteen bytes are four pixels, so 3 × 1 needs too few (12), 5 × 1 and 2 × 3 too many (20 and
// 24), and a zero side is refused as well. 0x40000000 × 4 pixels would need 2^34 bytes, a product
// that 32-bit arithmetic cannot hold.
TEST(PngEncoder, RefusesSizesThatDoNotMatchThePixels) {
    const std::vector<std::uint8_t> four_pixels(16);
    const struct {
        std::uint32_t width, height;
    } bad[] = {{0, 4}, {4, 0}, {0, 0}, {3, 1}, {5, 1}, {2, 3}, {0x40000000, 4}};
    for (const auto& [width, height] : bad)
        EXPECT_FALSE(encode_png(four_pixels, width, height)) << width << " × " << height;
}

// Sends calls through the same two dispatch steps, prepare_call and run_call, with fake facilities
// that record what reaches the clipboard. GoogleTest builds a new fixture for each test, so
// neither commands nor recorded pictures carry over.
class ClipboardCommand : public ::testing::Test {
protected:
    ClipboardCommand() { add_clipboard_commands(table); }

    // One binary call as the shell makes it: JSON arguments beside the body.
    Reply call(const Json& args, ByteBuffer body, std::string_view name = "clipboard:write_png") {
        auto prepared = prepare_call(table, name, args, std::move(body));
        // A refusal while preparing becomes a failed reply, so tests check it the same way as one
        // from the running command.
        if (!prepared) return Reply{false, prepared.error()};
        return run_call(*prepared, facilities);
    }

    // A size of 0 still gives a buffer, only an empty one. A call without any body is written as
    // nullptr instead, and the command answers the two differently.
    static ByteBuffer bytes(std::size_t size, std::uint8_t fill = 0x7f) {
        return std::make_shared<std::vector<std::uint8_t>>(size, fill);
    }

    CommandTable table;
    FakeFacilities facilities;
};

TEST_F(ClipboardCommand, PutsThePixelsOnTheClipboardAsAPngOfTheSameSize) {
    // The test keeps its own shared pointer, so the pixels can still be compared after the call
    // has consumed its copy of the pointer.
    auto pixels = std::make_shared<std::vector<std::uint8_t>>(test_pixels(7, 5));
    const Reply reply = call({{"width", 7}, {"height", 5}}, pixels);
    ASSERT_TRUE(reply.ok) << reply.payload;
    EXPECT_EQ(reply.payload, "null");
    ASSERT_EQ(facilities.clipboard_pngs.size(), 1u);
    std::optional<Decoded> decoded = decode_png(facilities.clipboard_pngs[0]);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7u);
    EXPECT_EQ(decoded->height, 5u);
    EXPECT_TRUE(decoded->rgba == *pixels);
}

// Where a limit is tested at its edge, the body has the right length, so only the limit can refuse
// the call: 0 × 1 comes with 0 bytes and 16385 × 1 with 65540. The picture of 16384 × 16384 would
// need 2^30 bytes.
TEST_F(ClipboardCommand, RefusesBadCallsWithAMessageAndLeavesTheClipboardAlone) {
    const struct {
        const char* what;
        Json args;
        ByteBuffer body;
        const char* name;
        const char* message;
    } cases[] = {
        {"no width",
         {{"height", 1}},
         bytes(4),
         "clipboard:write_png",
         "Invalid arguments for command clipboard:write_png: width is missing."},
        {"a fractional width",
         {{"width", 1.5}, {"height", 1}},
         bytes(4),
         "clipboard:write_png",
         "Invalid arguments for command clipboard:write_png: width must be an integer, not a fractional number."},
        {"a zero width",
         {{"width", 0}, {"height", 1}},
         bytes(0),
         "clipboard:write_png",
         "The picture's width must be between 1 and 16384 pixels."},
        {"a negative height",
         {{"width", 1}, {"height", -1}},
         bytes(4),
         "clipboard:write_png",
         "The picture's height must be between 1 and 16384 pixels."},
        {"a side beyond the limit",
         {{"width", 16385}, {"height", 1}},
         bytes(16385 * 4),
         "clipboard:write_png",
         "The picture's width must be between 1 and 16384 pixels."},
        // Within the side limit, beyond the byte limit: refused before the size is compared.
        {"a picture beyond the byte limit",
         {{"width", 16384}, {"height", 16384}},
         bytes(4),
         "clipboard:write_png",
         "The picture is too large for the clipboard."},
        {"a pixel too few",
         {{"width", 2}, {"height", 2}},
         bytes(12),
         "clipboard:write_png",
         "The picture's pixels do not match its size: 2 × 2 needs 16 bytes, got 12."},
        {"a byte too many",
         {{"width", 2}, {"height", 2}},
         bytes(17),
         "clipboard:write_png",
         "The picture's pixels do not match its size: 2 × 2 needs 16 bytes, got 17."},
        {"no body (a JSON call)",
         {{"width", 1}, {"height", 1}},
         nullptr,
         "clipboard:write_png",
         "Invalid arguments for command clipboard:write_png: pixels is missing (it is sent as binary data)."},
        {"pixels inside the JSON",
         {{"width", 1}, {"height", 1}, {"pixels", "AAAA"}},
         bytes(4),
         "clipboard:write_png",
         "Invalid arguments for command clipboard:write_png: pixels must be sent as binary data, not as a text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = call(c.args, c.body, c.name);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.payload, c.message);
    }
    // All cases share one fake clipboard, so this single check covers every refused call above.
    EXPECT_TRUE(facilities.clipboard_pngs.empty());
}

TEST_F(ClipboardCommand, ABodyForACommandThatTakesNoneIsRefusedBeforeItRuns) {
    bool ran = false;
    // The command joins this test's own table. Its handler records that it was reached, which the
    // reply alone could not show.
    table.add({"app:name", {}, [&ran](const Args&, Facilities&) -> Result<Json> {
                   ran = true;
                   return Json("Dravolin");
               }});
    const Reply reply = call(Json::object(), bytes(4), "app:name");
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.payload, "Invalid arguments for command app:name: it takes no binary data.");
    EXPECT_FALSE(ran);
}

TEST_F(ClipboardCommand, PassesTheClipboardsRefusalOn) {
    facilities.clipboard_error = "The system clipboard could not be taken.";
    // One pixel with its four bytes passes the argument and size checks, so the refusal can come
    // only from the clipboard.
    const Reply reply = call({{"width", 1}, {"height", 1}}, bytes(4));
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.payload, "The system clipboard could not be taken.");
}

}  // namespace
}  // namespace dravolin
