#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <glib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <thread>
#include <vector>

#include "league/lcu_client.h"
#include "support/closing_tls_server.h"
#include "support/lcu_sim_harness.h"

namespace dravolin {
namespace {

using lcu_sim::SimResponse;
using testing::LcuSimHarness;

lcu_sim::SimFault hang_fault() {
    lcu_sim::SimFault fault;
    fault.hang = true;
    return fault;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(g_ascii_tolower(c));
    return text;
}

TEST(LcuGet, ReturnsTheParsedAnswer) {
    LcuSimHarness sim({{"/lol-summoner/v1/current-summoner", {200, R"({"summonerId": 7, "gameName": "Ada"})"}}});
    auto answer = lcu_get(sim.lockfile(), "/lol-summoner/v1/current-summoner");
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(*answer, Json::parse(R"({"summonerId": 7, "gameName": "Ada"})"));
}

TEST(LcuGet, SendsOnlyAuthorizationAndAcceptBesidesTheLibrarysOwn) {
    LcuSimHarness sim({{"/p", {200, "{}"}}});
    ASSERT_TRUE(lcu_get(sim.lockfile(), "/p").ok());

    const auto requests = sim.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/p");
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : requests[0].headers) {
        // The server library files the peer's addresses among the headers.
        if (name.starts_with("REMOTE_") || name.starts_with("LOCAL_")) continue;
        headers[lower(name)] = value;
    }
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>("riot:Zq8-xY3_secretpw7Kd0aB"), 27);
    EXPECT_EQ(headers["authorization"], std::string("Basic ") + encoded);
    g_free(encoded);
    EXPECT_EQ(headers["accept"], "application/json");
    EXPECT_EQ(headers["host"], "127.0.0.1:" + std::to_string(sim.server().port()));
    EXPECT_EQ(headers.size(), 3u) << "unexpected extra headers";
}

TEST(LcuGet, AuthorizationIsPaddedBase64OnOneLineForAnyPassword) {
    for (const std::string& password : {std::string(""), std::string("a"), std::string("ab"), std::string(300, 'p'),
                                        std::string("p\xC3\xA4ss:w\xC3\xB6rd +/=")}) {
        const std::string credentials = "riot:" + password;
        gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(credentials.data()), credentials.size());
        EXPECT_EQ(lcu_authorization(password), std::string("Basic ") + encoded) << password;
        g_free(encoded);
        EXPECT_EQ(lcu_authorization(password).find('\n'), std::string::npos);
    }
    // The simulator decodes it the way the League client does.
    LcuSimHarness sim({{"/p", {200, "true"}}}, {}, std::string(300, 'p') + ":colon");
    auto answer = lcu_get(sim.lockfile(), "/p");
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(*answer, Json(true));
}

std::string repeated_replacement(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\xEF\xBF\xBD";
    return text;
}

struct AnswerCase {
    const char* name;
    SimResponse response;
    std::optional<Json> value;       // success with this value
    std::string message_start = {};  // else a failure whose message starts so
    bool exact = false;              // ... or is exactly so
};

TEST(LcuGet, MapsEveryAnswerToAValueOrItsMessage) {
    const AnswerCase cases[] = {
        {"JSON null", {200, "null"}, Json(nullptr)},
        {"empty array", {200, "[]"}, Json::array()},
        {"UTF-8 byte-order mark", {200, "\xEF\xBB\xBF{\"a\":1}"}, Json{{"a", 1}}},
        {"2xx other than 200", {201, "5"}, Json(5)},
        {"empty 2xx body", {200, ""}, std::nullopt, "LCU returned invalid JSON for /p: "},
        {"204 without a body", {204, "", ""}, std::nullopt, "LCU returned invalid JSON for /p: "},
        {"not JSON", {200, "{\"a\": [1,"}, std::nullopt, "LCU returned invalid JSON for /p: "},
        {"two documents", {200, "{} {}"}, std::nullopt, "LCU returned invalid JSON for /p: "},
        // Numbers a double cannot hold are no JSON value this program can read.
        {"number beyond a double", {200, R"({"a": 1e400})"}, std::nullopt, "LCU returned invalid JSON for /p: "},
        {"400-digit integer",
         {200, "[" + std::string(400, '9') + "]"},
         std::nullopt,
         "LCU returned invalid JSON for /p: "},
        {"404 empty", {404, "", ""}, std::nullopt, "LCU returned 404 Not Found for /p. ", true},
        {"500 with a body",
         {500, R"({"message":"boom"})"},
         std::nullopt,
         R"(LCU returned 500 Internal Server Error for /p. {"message":"boom"})",
         true},
        {"unknown code",
         {599, "odd", "text/plain"},
         std::nullopt,
         "LCU returned 599 <unknown status code> for /p. odd",
         true},
        {"redirects are not followed",
         {301, "", ""},
         std::nullopt,
         "LCU returned 301 Moved Permanently for /p. ",
         true},
        {"Latin-1 body",
         {503, "ung\xFCltig", "text/plain; charset=ISO-8859-1"},
         std::nullopt,
         "LCU returned 503 Service Unavailable for /p. ung\xC3\xBCltig",
         true},
        {"quoted windows-1252",
         {400, "\x80 5", "text/plain;charset=\"windows-1252\""},
         std::nullopt,
         "LCU returned 400 Bad Request for /p. \xE2\x82\xAC 5",
         true},
        {"a byte-order mark beats the header",
         {400, std::string("\xFF\xFEo\0k\0", 6), "text/plain; charset=iso-8859-1"},
         std::nullopt,
         "LCU returned 400 Bad Request for /p. ok",
         true},
        {"UTF-16 big endian mark",
         {400, std::string("\xFE\xFF\0h\0i", 6), "text/plain"},
         std::nullopt,
         "LCU returned 400 Bad Request for /p. hi",
         true},
        {"undecodable bytes",
         {400,
          "a\xFF"
          "b",
          "text/plain"},
         std::nullopt,
         "LCU returned 400 Bad Request for /p. a\xEF\xBF\xBD"
         "b",
         true},
        {"unknown charset reads as UTF-8",
         {400, "\xC3\xA9t\xE9", "text/plain; charset=x-klingon"},
         std::nullopt,
         "LCU returned 400 Bad Request for /p. \xC3\xA9t\xEF\xBF\xBD",
         true},
        {"code point past U+10FFFF",
         {400,
          "a\xF4\x90\x80\x80"
          "b",
          "text/plain"},
         std::nullopt,
         "LCU returned 400 Bad Request for /p. a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
         "b",
         true},
        {"UCS-4 beyond Unicode",
         {400, std::string("\x7F\xFF\xFF\xFF", 4), "text/plain; charset=UCS-4BE"},
         std::nullopt,
         "LCU returned 400 Bad Request for /p. " + repeated_replacement(6),
         true},
        {"NUL inside the body",
         {400, std::string("a\0b", 3), "text/plain"},
         std::nullopt,
         std::string("LCU returned 400 Bad Request for /p. a") + '\0' + "b",
         true},
        {"Shift_JIS body",
         {400, "\x83\x65\x83\x58\x83\x67", "text/plain; charset=Shift_JIS"},
         std::nullopt,
         "LCU returned 400 Bad Request for /p. \xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88",
         true},
    };
    for (const AnswerCase& c : cases) {
        LcuSimHarness sim({{"/p", c.response}});
        auto answer = lcu_get(sim.lockfile(), "/p");
        if (c.value) {
            ASSERT_TRUE(answer.ok()) << c.name << ": " << answer.error();
            EXPECT_EQ(*answer, *c.value) << c.name;
            continue;
        }
        ASSERT_FALSE(answer.ok()) << c.name;
        if (c.exact)
            EXPECT_EQ(answer.error(), c.message_start) << c.name;
        else
            EXPECT_TRUE(answer.error().starts_with(c.message_start)) << c.name << ": " << answer.error();
        EXPECT_GT(answer.error().size(), c.message_start.size() - 1) << c.name;
    }
}

TEST(LcuGet, InvalidJsonMessageDescribesTheProblem) {
    LcuSimHarness sim({{"/p", {200, ""}}});
    auto answer = lcu_get(sim.lockfile(), "/p");
    ASSERT_FALSE(answer.ok());
    EXPECT_GT(answer.error().size(), std::string("LCU returned invalid JSON for /p: ").size() + 10) << answer.error();
}

TEST(LcuGet, WrongPasswordReadsAsTheClientsRefusal) {
    LcuSimHarness sim({{"/p", {200, "{}"}}});
    LcuLockfile lockfile = sim.lockfile();
    lockfile.password = "not-it";
    auto answer = lcu_get(lockfile, "/p");
    ASSERT_FALSE(answer.ok());
    EXPECT_TRUE(answer.error().starts_with("LCU returned 401 Unauthorized for /p. ")) << answer.error();
}

TEST(LcuGet, ClosedPortCannotBeReached) {
    LcuLockfile lockfile;
    {
        LcuSimHarness sim({});
        lockfile = sim.lockfile();
    }  // the simulator is gone; its lockfile's port is closed now
    auto answer = lcu_get(lockfile, "/lol-summoner/v1/current-summoner");
    ASSERT_FALSE(answer.ok());
    EXPECT_TRUE(answer.error().starts_with("Could not reach the League client API: ")) << answer.error();
    EXPECT_GT(answer.error().size(), std::string("Could not reach the League client API: ").size());
}

TEST(LcuGet, ClientThatNeverAnswersRunsIntoTheTimeLimit) {
    LcuSimHarness sim({{"/p", {200, "{}"}}}, {{"/p", hang_fault()}});
    const auto started = std::chrono::steady_clock::now();
    auto answer =
        lcu_get(sim.lockfile(), "/p", LcuLimits{std::chrono::milliseconds(2000), std::chrono::milliseconds(300)});
    ASSERT_FALSE(answer.ok());
    EXPECT_TRUE(answer.error().starts_with("Could not reach the League client API: ")) << answer.error();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(LcuGet, SchemeComesFromTheLockfileButTheHostIsAlwaysLoopback) {
    LcuSimHarness sim({{"/p", {200, "{}"}}});
    LcuLockfile lockfile = sim.lockfile();

    lockfile.protocol = "HTTPS";
    EXPECT_TRUE(lcu_get(lockfile, "/p").ok());

    const LcuLimits quick{std::chrono::milliseconds(1000), std::chrono::milliseconds(500)};
    for (const char* odd : {"ftp", "bogus", "", "https://attacker.example/#", "https://user@attacker.example:1/?"}) {
        lockfile.protocol = odd;
        auto answer = lcu_get(lockfile, "/p", quick);
        ASSERT_FALSE(answer.ok()) << odd;
        EXPECT_TRUE(answer.error().starts_with("Could not reach the League client API: ")) << answer.error();
    }
    EXPECT_EQ(sim.server().requests().size(), 1u);
}

// A plain-HTTP listener that answers one request: shows a lockfile saying "http" is followed.
TEST(LcuGet, PlainHttpSchemeIsUsedUnchanged) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::string received;
    std::thread server([&] {
        const int connection = accept(listener, nullptr, nullptr);
        char buffer[4096];
        while (received.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(connection, buffer, sizeof buffer);
            if (n <= 0) break;
            received.append(buffer, static_cast<std::size_t>(n));
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\n[1,2,3]";
        (void)write(connection, reply.data(), reply.size());
        close(connection);
    });
    LcuLockfile lockfile{"dir", "http", "pw", ntohs(address.sin_port)};
    auto answer = lcu_get(lockfile, "/lol-chat/v1/friends");
    server.join();
    close(listener);
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(*answer, Json::parse("[1,2,3]"));
    EXPECT_TRUE(received.starts_with("GET /lol-chat/v1/friends HTTP/1.1\r\n")) << received;
}

TEST(LcuHttpClient, KeepsOneConnectionAcrossRequests) {
    LcuSimHarness sim({{"/a", {200, "1"}}, {"/b", {404, ""}}, {"/c", {200, "3"}}});
    auto client = LcuHttpClient::create();
    ASSERT_TRUE(client.ok()) << client.error();
    EXPECT_EQ(*client->get(sim.lockfile(), "/a"), Json(1));
    EXPECT_EQ(client->get(sim.lockfile(), "/b").error(), "LCU returned 404 Not Found for /b. ");
    EXPECT_EQ(*client->get(sim.lockfile(), "/c"), Json(3));
    EXPECT_EQ(sim.server().connections(), 1u);

    // lcu_get takes an idle client, which connects here once and is then reused by the next call.
    ASSERT_TRUE(lcu_get(sim.lockfile(), "/a").ok());
    ASSERT_TRUE(lcu_get(sim.lockfile(), "/a").ok());
    EXPECT_EQ(sim.server().connections(), 2u);
}

TEST(LcuGet, ThreadsEachGetAClientOfTheirOwn) {
    LcuSimHarness sim({{"/a", {200, "1"}}});
    constexpr int kThreads = 8, kCalls = 20;
    std::atomic<int> answered = 0;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < kCalls; ++i)
                    if (auto answer = lcu_get(sim.lockfile(), "/a"); answer && *answer == Json(1)) ++answered;
            });
    }
    EXPECT_EQ(answered, kThreads * kCalls);
    // Idle clients are handed on, so most calls find a connection already open.
    EXPECT_LT(sim.server().connections(), static_cast<std::size_t>(kThreads * kCalls / 2));
}

TEST(LcuGet, PasswordAppearsInNoMessage) {
    const std::string password = "Pw-9sEcReT-xx";
    LcuSimHarness sim({{"/e", {500, "", ""}}, {"/j", {200, "{"}}}, {{"/h", hang_fault()}}, password);
    std::vector<std::string> messages;
    LcuLockfile lockfile = sim.lockfile();
    const LcuLimits quick{std::chrono::milliseconds(1000), std::chrono::milliseconds(200)};
    for (const char* path : {"/e", "/j", "/h", "/missing"}) messages.push_back(lcu_get(lockfile, path, quick).error());
    lockfile.protocol = "https://" + password + "@elsewhere.example/#";
    messages.push_back(lcu_get(lockfile, "/e").error());
    lockfile = sim.lockfile();
    lockfile.port = 1;
    messages.push_back(lcu_get(lockfile, "/e").error());
    for (const std::string& message : messages) {
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find(password), std::string::npos) << message;
    }
}

LcuLockfile lockfile_for(std::uint16_t port) { return LcuLockfile{"dir", "https", "pw", port}; }

TEST(LcuHttpClient, SendsAgainOnAFreshConnectionWhenTheKeptOneWasClosedUnderTheRequest) {
    using testing::ClosingTlsServer;
    ClosingTlsServer server(ClosingTlsServer::Mode::CloseReused, ClosingTlsServer::json_answer("[7]"));
    auto client = LcuHttpClient::create();
    ASSERT_TRUE(client.ok()) << client.error();
    for (int i = 0; i < 3; ++i) {
        const LcuReply reply = client->fetch(lockfile_for(server.port()), "/p");
        ASSERT_TRUE(reply.answer.ok()) << i << ": " << reply.answer.error();
        EXPECT_EQ(*reply.answer, Json::parse("[7]"));
    }
    // Each request after the first met a closed connection once and was answered on a new one.
    EXPECT_EQ(server.requests(), 5);
    EXPECT_EQ(server.connections(), 3);
}

TEST(LcuHttpClient, DoesNotSendAgainWhatAFreshConnectionOrAnAnswerSettled) {
    using testing::ClosingTlsServer;
    {
        // Dropped on a connection made for this very request: the client is not idle-closing, it
        // is failing, and asking again would only double the wait.
        ClosingTlsServer server(ClosingTlsServer::Mode::CloseAll, "");
        auto client = LcuHttpClient::create();
        const LcuReply reply = client->fetch(lockfile_for(server.port()), "/p");
        ASSERT_FALSE(reply.answer.ok());
        EXPECT_TRUE(reply.answer.error().starts_with("Could not reach the League client API: "))
            << reply.answer.error();
        EXPECT_EQ(reply.failure, LcuFailureKind::NoAnswer);
        EXPECT_EQ(server.requests(), 1);
    }
    // A time-out and an error status on a kept-alive connection are answers of a kind: one request.
    LcuSimHarness sim({{"/ok", {200, "1"}}, {"/e", {503, ""}}, {"/h", {200, "{}"}}}, {{"/h", hang_fault()}});
    auto client = LcuHttpClient::create({std::chrono::milliseconds(2000), std::chrono::milliseconds(300)});
    ASSERT_TRUE(client->fetch(sim.lockfile(), "/ok").answer.ok());
    const LcuReply error = client->fetch(sim.lockfile(), "/e");
    EXPECT_EQ(error.failure, LcuFailureKind::ErrorStatus);
    EXPECT_EQ(error.status, 503);
    const LcuReply timed_out = client->fetch(sim.lockfile(), "/h");
    EXPECT_EQ(timed_out.failure, LcuFailureKind::NoAnswer);
    EXPECT_EQ(sim.server().requests().size(), 3u);
}

TEST(LcuGet, AnswersLargerThanTheLimitFailAsUnreadable) {
    lcu_sim::SimFault endless;
    endless.endless = true;
    const std::string big = "[\"" + std::string(5000, 'a') + "\"]";
    LcuSimHarness sim(
        {{"/big", {200, big}}, {"/big-error", {500, big}}, {"/small", {200, "[1]"}}, {"/endless", {200, ""}}},
        {{"/endless", endless}});
    LcuLimits limits;
    limits.max_answer_bytes = 1000;
    struct Case {
        const char* path;
        std::string message;
        LcuFailureKind kind;
    } cases[] = {
        {"/big", "LCU returned invalid JSON for /big: the answer is larger than 1000 bytes", LcuFailureKind::TooLarge},
        {"/endless", "LCU returned invalid JSON for /endless: the answer is larger than 1000 bytes",
         LcuFailureKind::TooLarge},
        {"/big-error", "LCU returned 500 Internal Server Error for /big-error. ", LcuFailureKind::TooLarge},
    };
    for (const Case& c : cases) {
        const LcuReply reply = lcu_fetch(sim.lockfile(), c.path, limits);
        ASSERT_FALSE(reply.answer.ok()) << c.path;
        EXPECT_EQ(reply.answer.error(), c.message) << c.path;
        EXPECT_EQ(reply.failure, c.kind) << c.path;
    }
    EXPECT_EQ(*lcu_get(sim.lockfile(), "/small", limits), Json::parse("[1]"));
    // The default limit leaves room for far more than a real collection.
    EXPECT_TRUE(lcu_get(sim.lockfile(), "/big").ok());
}

}  // namespace
}  // namespace dravolin
