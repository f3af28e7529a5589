#include <gtest/gtest.h>
#include <sodium.h>

#include <fstream>

#include "support/minisign_tool.h"
#include "support/temp_folder.h"
#include "update/minisign.h"

namespace dravolin {
namespace {

using testing::MinisignKeyPair;

std::string base64_of(const std::string& bytes) {
    std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.pop_back();  // the terminating NUL
    return out;
}

std::string decoded(const std::string& text) {
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                      &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    out.resize(length);
    return out;
}

std::string line(const std::string& text, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
}

std::string with_line(const std::string& text, int index, const std::string& replacement) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find('\n', start) + 1;
    return text.substr(0, start) + replacement + text.substr(text.find('\n', start));
}

class MinisignTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GE(sodium_init(), 0);
        package_path = folder.path() / "dravolin";
        std::ofstream(package_path, std::ios::binary) << package;
    }

    TempFolder folder;
    std::string package = testing::program_bytes("release 0.5.6", 5000);
    std::filesystem::path package_path;
    MinisignKeyPair trusted{folder.path(), "trusted"};
    MinisignKeyPair other{folder.path(), "other"};
};

TEST_F(MinisignTest, ReadsThePublicKeyInEveryFormItIsGivenIn) {
    const std::string file = trusted.public_key_file();
    auto from_file = parse_minisign_public_key(file);
    ASSERT_TRUE(from_file) << from_file.error();
    for (const std::string& form : {base64_of(file), line(file, 1)}) {
        auto key = parse_minisign_public_key(form);
        ASSERT_TRUE(key) << form << ": " << key.error();
        EXPECT_EQ(key->key, from_file->key);
        EXPECT_EQ(key->key_id, from_file->key_id);
    }
    // The id minisign prints in the comment line (hex, without leading zeros) is the one read from
    // the key, whose bytes are stored least significant first.
    const std::string comment = line(file, 0);
    std::uint64_t id = 0;
    for (auto it = from_file->key_id.rbegin(); it != from_file->key_id.rend(); ++it) id = id << 8 | *it;
    EXPECT_EQ(std::stoull(comment.substr(comment.rfind(' ') + 1), nullptr, 16), id) << comment;
    for (const std::string& bad :
         {std::string(""), std::string("not base64 !"), base64_of("untrusted comment: x\nQUJD\n")})
        EXPECT_FALSE(parse_minisign_public_key(bad)) << bad;
}

TEST_F(MinisignTest, AcceptsOnlyAPackageSignedByTheTrustedKey) {
    const auto key = *parse_minisign_public_key(trusted.public_key_file());
    const std::string prehashed = trusted.sign(package_path);
    const std::string legacy = trusted.sign(package_path, /*legacy=*/true);
    const std::string by_other = other.sign(package_path);
    std::string flipped = package;
    flipped[flipped.size() / 2] ^= 0x01;

    // The other key's signature under the trusted key's id: the id alone must not be enough.
    std::string forged_line = decoded(line(by_other, 1));
    const std::string trusted_line = decoded(line(prehashed, 1));
    forged_line.replace(2, 8, trusted_line.substr(2, 8));
    const std::string forged = with_line(by_other, 1, base64_of(forged_line));

    struct Case {
        const char* name;
        std::string signature;
        std::string package;
        const char* error;  // nullptr: accepted
    } cases[] = {
        {"prehashed", prehashed, package, nullptr},
        {"legacy", legacy, package, nullptr},
        {"as the feed carries it (Base64)", base64_of(prehashed), package, nullptr},
        {"one flipped byte in the package", prehashed, flipped, "does not match its content"},
        {"legacy, one flipped byte", legacy, flipped, "does not match its content"},
        {"package cut short", prehashed, package.substr(0, package.size() - 1), "does not match its content"},
        {"another key", by_other, package, "key this build does not trust"},
        {"another key under the trusted id", forged, package, "does not match its content"},
        {"trusted comment changed", with_line(prehashed, 2, "trusted comment: timestamp:2 file:dravolin"), package,
         "trusted comment is not signed"},
        {"truncated signature", prehashed.substr(0, prehashed.size() / 2), package, "could not be read"},
        {"signature line cut", with_line(prehashed, 1, line(prehashed, 1).substr(0, 60)), package, "could not be read"},
        {"missing", "", package, "has no signature"},
        {"not a signature", base64_of("hello"), package, "could not be read"},
    };
    for (const Case& c : cases) {
        auto verified = verify_minisign(key, c.signature, c.package);
        if (c.error == nullptr) {
            ASSERT_TRUE(verified) << c.name << ": " << verified.error();
            EXPECT_EQ(*verified, "timestamp:1\tfile:dravolin\tversion:0.5.6") << c.name;
        } else {
            ASSERT_FALSE(verified) << c.name;
            EXPECT_NE(verified.error().find(c.error), std::string::npos) << c.name << ": " << verified.error();
        }
    }
}

TEST(TrustedComment, FieldsAreTabSeparatedNamesAndValues) {
    const struct {
        const char* comment;
        const char* name;
        std::optional<std::string> value;
    } cases[] = {
        {"timestamp:1\tfile:dravolin\tversion:0.5.6", "version", "0.5.6"},
        {"version:1.0.0", "version", "1.0.0"},
        {"timestamp:1\tfile:dravolin", "version", std::nullopt},
        {"timestamp:1 file:dravolin version:0.5.6", "version", std::nullopt},  // one field, "timestamp"
        {"timestamp:1\tversions:0.5.6", "version", std::nullopt},
        {"timestamp:1\tversion:", "version", std::nullopt},
        {"file:version:0.5.6", "version", std::nullopt},
        {"version:0.5.6\tversion:9.9.9", "version", "0.5.6"},
    };
    for (const auto& c : cases) EXPECT_EQ(trusted_comment_field(c.comment, c.name), c.value) << c.comment;
}

}  // namespace
}  // namespace dravolin
