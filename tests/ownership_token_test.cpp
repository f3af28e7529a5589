// The ownership token command against the simulator: only the access token leaves the host, the
// simulator issues a fresh one per request for the signed-in player, and refuses when nobody is.
#include <gtest/gtest.h>

#include <chrono>

#include "league/ownership_token.h"
#include "sim_accounts.h"
#include "sim_entitlements.h"
#include "support/lcu_sim_harness.h"

namespace dravolin {
namespace {

using testing::LcuSimHarness;

// The claims part of a compact JWT (URL-safe Base64 without padding).
Json claims_of(const std::string& token) {
    const auto first = token.find('.');
    const auto second = token.find('.', first + 1);
    std::string part = token.substr(first + 1, second - first - 1);
    for (char& c : part) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (part.size() % 4 != 0) part += '=';
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : part) {
        if (c == '=') break;
        buffer = (buffer << 6) | static_cast<unsigned>(alphabet.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return Json::parse(bytes);
}

const Json kPlayer = Json::parse(R"({"summoner": {"summonerId": 11, "puuid": "Pa-1", "gameName": "Ada"}})");

TEST(OwnershipToken, IsAFreshSimulatorTokenForTheSignedInPlayer) {
    LcuSimHarness sim(LcuSimHarness::routes_of(kPlayer));
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto first = league_ownership_token(sim.env());
    auto second = league_ownership_token(sim.env());
    ASSERT_TRUE(first.ok()) << first.error();
    ASSERT_TRUE(second.ok()) << second.error();
    EXPECT_NE(*first, *second);

    const Json claims = claims_of(*first);
    EXPECT_EQ(claims["sub"], "Pa-1");
    EXPECT_EQ(claims["iss"], lcu_sim::kSimTokenIssuer);
    EXPECT_EQ(claims["exp"].get<long long>() - claims["iat"].get<long long>(), 3600);
    EXPECT_LE(std::llabs(claims["iat"].get<long long>() - now), 5);

    // The command's record carries the access token and nothing else of the answer.
    EXPECT_EQ(ownership_token_record(*first).dump(), Json({{"access_token", *first}}).dump());
}

TEST(OwnershipToken, RefusesWhileNobodyIsSignedIn) {
    LcuSimHarness sim(lcu_sim::signed_out_routes());
    auto token = league_ownership_token(sim.env());
    ASSERT_FALSE(token.ok());
    EXPECT_TRUE(token.error().starts_with("LCU returned 404 Not Found for /entitlements/v1/token. ")) << token.error();
    EXPECT_NE(token.error().find("You are not logged in."), std::string::npos) << token.error();
}

TEST(OwnershipToken, AnAnswerWithoutAnAccessTokenFailsWithoutQuotingIt) {
    for (const char* answer : {R"({"token": "entitlements-secret", "subject": "p"})", R"({"accessToken": 5})",
                               R"({"accessToken": ""})", R"(["accessToken"])", "null"}) {
        auto token = read_access_token(Json::parse(answer));
        ASSERT_FALSE(token.ok()) << answer;
        EXPECT_EQ(token.error(), kNoAccessToken);
    }
    auto token = read_access_token(Json::parse(R"({"accessToken": "a.b.c", "token": "x"})"));
    ASSERT_TRUE(token.ok());
    EXPECT_EQ(*token, "a.b.c");

    LcuSimHarness broken({{"/entitlements/v1/token", {200, "{\"accessToken\": "}}});
    auto cut = league_ownership_token(broken.env());
    ASSERT_FALSE(cut.ok());
    EXPECT_TRUE(cut.error().starts_with("LCU returned invalid JSON for /entitlements/v1/token: ")) << cut.error();
}

}  // namespace
}  // namespace dravolin
