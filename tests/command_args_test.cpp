#include <gtest/gtest.h>

#include "bridge/command.h"

namespace dravolin {
namespace {

const std::vector<ArgSpec> kLoadScreenArgs = {
    {"championSlug", ArgType::Text, true},
    {"championKey", ArgType::Integer, true},
    {"skinNum", ArgType::Integer, true},
    {"loadScreenPath", ArgType::Text, false},
};

struct DecodeCase {
    const char* name;
    const char* args;
    bool accepted;
    const char* mentions;  // a word the refusal names, or the decoded loadScreenPath
};

class DecodeArgs : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeArgs, FollowsTheDeclaredTypes) {
    const DecodeCase& c = GetParam();
    auto decoded = decode_args("resolve_local_load_screen", kLoadScreenArgs, Json::parse(c.args));
    ASSERT_EQ(decoded.ok(), c.accepted) << (decoded ? "" : decoded.error());
    if (!c.accepted) {
        EXPECT_NE(decoded.error().find(c.mentions), std::string::npos) << decoded.error();
        EXPECT_NE(decoded.error().find("resolve_local_load_screen"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecodeArgs,
    ::testing::Values(
        DecodeCase{"all", R"({"championSlug":"ahri","championKey":103,"skinNum":1,"loadScreenPath":"x.jpg"})", true,
                   ""},
        DecodeCase{"optional_absent", R"({"championSlug":"ahri","championKey":103,"skinNum":1})", true, ""},
        DecodeCase{"optional_null", R"({"championSlug":"ahri","championKey":103,"skinNum":1,"loadScreenPath":null})",
                   true, ""},
        DecodeCase{"extra_key", R"({"championSlug":"ahri","championKey":103,"skinNum":1,"other":[1,2]})", true, ""},
        DecodeCase{"int64_min",
                   R"({"championSlug":"a","championKey":-9223372036854775808,"skinNum":9223372036854775807})", true,
                   ""},
        DecodeCase{"missing_key", R"({"championSlug":"ahri","skinNum":1})", false, "championKey"},
        DecodeCase{"required_null", R"({"championSlug":"ahri","championKey":null,"skinNum":1})", false, "championKey"},
        DecodeCase{"text_for_integer", R"({"championSlug":"ahri","championKey":"103","skinNum":1})", false,
                   "championKey"},
        DecodeCase{"fraction", R"({"championSlug":"ahri","championKey":103,"skinNum":2.5})", false, "skinNum"},
        DecodeCase{"whole_float", R"({"championSlug":"ahri","championKey":103,"skinNum":1.0})", false, "skinNum"},
        DecodeCase{"two_to_the_63", R"({"championSlug":"ahri","championKey":9223372036854775808,"skinNum":1})", false,
                   "championKey"},
        DecodeCase{"below_int64", R"({"championSlug":"ahri","championKey":-9223372036854775809,"skinNum":1})", false,
                   "championKey"},
        DecodeCase{"number_for_text", R"({"championSlug":7,"championKey":103,"skinNum":1})", false, "championSlug"},
        DecodeCase{"optional_wrong_type", R"({"championSlug":"a","championKey":1,"skinNum":1,"loadScreenPath":5})",
                   false, "loadScreenPath"},
        DecodeCase{"not_an_object", R"([1,2,3])", false, "object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeArgs, KeepsValuesAndLeavesAbsentOptionalsEmpty) {
    auto decoded =
        decode_args("c", kLoadScreenArgs,
                    Json::parse(R"({"championSlug":"ahri","championKey":103,"skinNum":-2,"loadScreenPath":null})"));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->text("championSlug"), "ahri");
    EXPECT_EQ(decoded->integer("championKey"), 103);
    EXPECT_EQ(decoded->integer("skinNum"), -2);
    EXPECT_FALSE(decoded->text("loadScreenPath").has_value());
}

TEST(DecodeArgs, CommandsWithoutArgumentsAcceptNullOrAnyObject) {
    EXPECT_TRUE(decode_args("lcu_status", {}, Json(nullptr)).ok());
    EXPECT_TRUE(decode_args("lcu_status", {}, Json::parse(R"({"anything":1})")).ok());
}

}  // namespace
}  // namespace dravolin
