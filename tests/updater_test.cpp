/*
 * Drives the updater commands from check to install against a local HTTP server, and tests the URL
 * rule and the executable swap on their own. The fixture writes an old program into a temporary
 * folder, signs a new one and has the server offer it. Tests then call commands by name: a check
 * yields a handle, and download and install take that handle. What counts as success is the bytes
 * of the executable on disk and the relaunch noted in the fake facilities. The last tests call the
 * swap functions directly, without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "bridge/dispatch.h"
#include "support/fake_facilities.h"
#include "support/minisign_tool.h"
#include "support/temp_folder.h"
#include "update/executable_swap.h"
#include "update/update_http.h"
#include "update/updater_commands.h"

namespace dravolin {
namespace {

using testing::MinisignKeyPair;
using testing::read_text;

// The update service as the updater meets it: a feed and a package on 127.0.0.1.
class FeedStandIn {
public:
    // Binding comes first, so port_ is set before the thread starts and base() can read it without
    // the lock. The wait at the end returns only once the server runs; without it, a test that
    // ends at once could call stop() too early and then hang in join().
    FeedStandIn() {
        server_.Get("/appUpdate", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test changes the answers, so both
            // sides take the mutex.
            std::lock_guard lock(mutex_);
            queries_.push_back(request.get_param_value("target") + "|" + request.get_param_value("arch") + "|" +
                               request.get_param_value("current_version"));
            response.status = feed_status_;
            if (!feed_body_.empty()) response.set_content(feed_body_, "application/json");
        });
        server_.Get("/package", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            response.set_content(package_, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes listen_after_bind return, which lets join() finish. The join must come before
    // the members go, because the thread and the handlers use them through `this`.
    ~FeedStandIn() {
        server_.stop();
        thread_.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The names in double braces are left for the updater to fill in; queries() shows what it put
    // there, such as "linux|x86_64|0.5.5".
    std::string endpoint() const {
        return base() + "/appUpdate?target={{target}}&arch={{arch}}&current_version={{current_version}}";
    }
    // The answer stays in force for every later request until the next call. An empty body is not
    // sent at all, which suits status 204.
    void answer(int status, std::string body = "") {
        std::lock_guard lock(mutex_);
        feed_status_ = status;
        feed_body_ = std::move(body);
    }
    void serve_package(std::string bytes) {
        std::lock_guard lock(mutex_);
        package_ = std::move(bytes);
    }
    // Returns a copy made under the lock, so the caller can read it while further requests arrive.
    std::vector<std::string> queries() {
        std::lock_guard lock(mutex_);
        return queries_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards the feed status, both bodies and the list of queries.
    std::mutex mutex_;
    int feed_status_ = 204;
    std::string feed_body_, package_;
    std::vector<std::string> queries_;
};

// Standard base64 with padding. Three bytes make a 24-bit number that is read as four 6-bit
// indexes; "M" (77) alone gives indexes 19 and 16 and two pads, so "TQ==". Empty text gives an
// empty string.
std::string base64_of(const std::string& text) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for texts shorter than two
    // bytes.
    for (; i + 2 < text.size(); i += 3) {
        // Without the casts, a byte above 127 could be negative as a char and set all the higher
        // bits of n.
        const unsigned n = (static_cast<unsigned char>(text[i]) << 16) |
                           (static_cast<unsigned char>(text[i + 1]) << 8) | static_cast<unsigned char>(text[i + 2]);
        for (int shift : {18, 12, 6, 0}) out.push_back(alphabet[(n >> shift) & 63]);
    }
    if (i < text.size()) {
        unsigned n = static_cast<unsigned char>(text[i]) << 16;
        if (i + 1 < text.size()) n |= static_cast<unsigned char>(text[i + 1]) << 8;
        out.push_back(alphabet[(n >> 18) & 63]);
        out.push_back(alphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < text.size() ? alphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

class UpdaterTest : public ::testing::Test {
protected:
    // The order matters: the new program must be on disk before it is signed, and the table is
    // built last because it reads the path, the feed's address and the public key. The served
    // package is the same string that was written and signed.
    void SetUp() override {
        executable = folder.path() / "dravolin";
        // The unnamed stream is closed at the end of its statement, so the file is complete before
        // the next step uses it.
        std::ofstream(executable, std::ios::binary) << old_program;
        ::chmod(executable.c_str(), 0755);
        std::ofstream(folder.path() / "new-program", std::ios::binary) << new_program;
        signature = key.sign(folder.path() / "new-program");
        feed.serve_package(new_program);
        table = make_table();
    }

    // The limit is fixed when the commands are registered, so a test that wants another one has to
    // replace the table. The executable callback hands out the fixture's file, so an install
    // replaces that file and not the running test binary. It holds its own copy of the path.
    CommandTable make_table(std::size_t package_limit = 1024 * 1024) {
        CommandTable commands;
        UpdaterSetup setup{
            .endpoint = feed.endpoint(),
            .pubkey = base64_of(key.public_key_file()),
            .current_version = "0.5.5",
            .target = "linux",
            .arch = "x86_64",
            .executable = [path = executable]() -> Result<std::filesystem::path> { return path; },
        };
        setup.package_limits.max_bytes = package_limit;
        add_updater_commands(commands, std::move(setup));
        return commands;
    }

    // The signature is that of new_program whatever the version says. That is enough for a check,
    // which offers 0.6.0 with it, but a test that goes on to install offers 0.5.6.
    void offer(const std::string& version, const std::string& notes = "Faster picker.") {
        feed.answer(200, Json{{"version", version},
                              {"pub_date", "2026-05-01T10:00:00Z"},
                              {"notes", notes},
                              {"url", feed.base() + "/package"},
                              {"signature", base64_of(signature)}}
                             .dump());
    }

    // A call that fails while being prepared becomes a failed Reply too, so tests look for errors
    // in one place, whichever stage refused.
    Reply call(const std::string& name, Json args = Json::object()) {
        auto prepared = prepare_call(table, name, args);
        if (!prepared) return Reply{false, prepared.error()};
        return run_call(*prepared, facilities);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the check
    // found nothing newer, the record is null and at() throws, so the test fails here and does not
    // go on without a handle.
    std::int64_t check_handle() {
        Reply reply = call("updater:check");
        EXPECT_TRUE(reply.ok) << reply.payload;
        return Json::parse(reply.payload).at("handle").get<std::int64_t>();
    }

    // Declared first because key is built from its path; it is also destroyed last, after the
    // server and the command table.
    TempFolder folder;
    MinisignKeyPair key{folder.path(), "update"};
    FeedStandIn feed;
    std::string old_program = testing::program_bytes("old program 0.5.5");
    std::string new_program = testing::program_bytes("new program 0.5.6", 300000);
    std::filesystem::path executable;
    std::string signature;
    FakeFacilities facilities;
    CommandTable table;
};

// Finding nothing newer is a success with a null record, not an error. Versions are compared with
// their pre-release part: 0.5.6-beta.1 is above the running 0.5.5, while 0.5.5-rc.1 ranks below
// it.
TEST_F(UpdaterTest, CheckAsksWithThisBuildAndAnswersOnlyANewerRelease) {
    struct Case {
        int status;
        std::string version;
        bool offered;
    } cases[] = {{204, "", false},          {200, "0.5.6", true},        {200, "0.5.5", false},
                 {200, "0.5.4", false},     {200, "0.5.6-beta.1", true}, {200, "0.6.0", true},
                 {200, "0.5.5-rc.1", false}};
    for (const Case& c : cases) {
        if (c.status == 204)
            feed.answer(204);
        else
            offer(c.version);
        Reply reply = call("updater:check");
        ASSERT_TRUE(reply.ok) << c.version << ": " << reply.payload;
        Json record = Json::parse(reply.payload);
        if (!c.offered) {
            EXPECT_TRUE(record.is_null()) << c.version;
            continue;
        }
        ASSERT_TRUE(record.is_object()) << c.version;
        EXPECT_EQ(record["version"], c.version);
        EXPECT_EQ(record["currentVersion"], "0.5.5");
        EXPECT_EQ(record["date"], "2026-05-01T10:00:00Z");
        EXPECT_EQ(record["body"], "Faster picker.");
        EXPECT_TRUE(record["handle"].is_number_integer());
    }
    EXPECT_EQ(feed.queries().front(), "linux|x86_64|0.5.5");
}

// Each row gets past the fault of the row before: a bad status, then a body that is not JSON, then
// missing fields, then a complete record whose version cannot be parsed.
TEST_F(UpdaterTest, CheckRejectsAnUnusableAnswerWithASentence) {
    struct Case {
        int status;
        std::string body;
        const char* message;
    } cases[] = {
        {500, "", "HTTP status 500"},
        {200, "<html>", "could not be read"},
        {200, R"({"version":"0.5.6"})", "version, url and signature are required"},
        {200, R"({"version":"latest","url":"u","signature":"s"})", "\"latest\" is not a version number"},
    };
    for (const Case& c : cases) {
        feed.answer(c.status, c.body);
        Reply reply = call("updater:check");
        ASSERT_FALSE(reply.ok) << c.body;
        EXPECT_NE(reply.payload.find(c.message), std::string::npos) << reply.payload;
    }
}

// The directory count of five at the end includes the program, new-program and the files made by
// the key pair and the signing. A change to the fixture that adds a file to the folder must change
// that number.
TEST_F(UpdaterTest, DownloadAndInstallSwapsTheProgramAndStartsTheNewOne) {
    offer("0.5.6");
    Reply reply = call("updater:download_and_install", {{"handle", check_handle()}});
    ASSERT_TRUE(reply.ok) << reply.payload;
    EXPECT_EQ(read_text(executable), new_program);
    struct stat info {};
    ASSERT_EQ(::stat(executable.c_str(), &info), 0);
    // The mask drops the file type bits. The new file has to carry the 0755 that SetUp gave the
    // old one, or it could not be started.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    EXPECT_EQ(facilities.relaunched, std::vector<std::string>{executable.string()});
    // Nothing is left beside the program.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 5);
}

TEST_F(UpdaterTest, DownloadThenInstallInTwoSteps) {
    offer("0.5.6");
    const std::int64_t handle = check_handle();
    // A refused install must not use up the handle: the same one serves for the download and the
    // second install below.
    Reply early = call("updater:install", {{"handle", handle}});
    ASSERT_FALSE(early.ok);
    EXPECT_NE(early.payload.find("has not been downloaded"), std::string::npos) << early.payload;
    ASSERT_TRUE(call("updater:download", {{"handle", handle}}).ok);
    EXPECT_EQ(read_text(executable), old_program);  // a download alone installs nothing
    ASSERT_TRUE(call("updater:install", {{"handle", handle}}).ok);
    EXPECT_EQ(read_text(executable), new_program);
    EXPECT_EQ(facilities.relaunched.size(), 1u);
}

// Every refusal must leave the old bytes in place and start nothing. Apart from the altered and
// the unsigned package, the signatures here are valid, so those rows reach the checks on size,
// program format and signed version.
TEST_F(UpdaterTest, ARefusedPackageInstallsNothing) {
    std::string tampered = new_program;
    // Flips one bit and keeps the length, so the signature made for new_program no longer fits.
    tampered[100] ^= 0x20;
    const std::string not_a_program = "#!/bin/sh\necho hello\n";
    std::ofstream(folder.path() / "script", std::ios::binary) << not_a_program;
    const std::string script_signature = key.sign(folder.path() / "script");
    // "\x7fELF" and garbage, and a program of another processor, each validly signed.
    const std::string elf_garbage =
        "\x7f"
        "ELF garbage that is no program header at all, padded" +
        std::string(100, 'x');
    std::ofstream(folder.path() / "garbage", std::ios::binary) << elf_garbage;
    const std::string garbage_signature = key.sign(folder.path() / "garbage");
    std::string foreign_program = new_program;
    // Picks whichever of the two values the program does not have, so the row stays foreign on
    // both kinds of build machine.
    foreign_program[18] = static_cast<char>(foreign_program[18] == 62 ? 183 : 62);  // e_machine: x86-64 <-> AArch64
    std::ofstream(folder.path() / "foreign", std::ios::binary) << foreign_program;
    const std::string foreign_signature = key.sign(folder.path() / "foreign");
    // The build of an older release, validly signed as that release, offered under a newer number.
    const std::string older_signature =
        key.sign(folder.path() / "new-program", false, "timestamp:1\tfile:dravolin\tversion:0.5.4");
    const std::string unversioned_signature =
        key.sign(folder.path() / "new-program", false, "timestamp:1\tfile:dravolin");

    struct Case {
        const char* name;
        std::string package;
        std::string signature;
        std::size_t limit;
        const char* message;
    } cases[] = {
        {"tampered after signing", tampered, signature, 1024 * 1024, "does not match its content"},
        {"no signature", new_program, "", 1024 * 1024, "has no signature"},
        {"larger than the limit", new_program, signature, 1024, "larger than"},
        {"signed, but no program", not_a_program, script_signature, 1024 * 1024, "not a Dravolin program"},
        {"signed, ELF magic and garbage", elf_garbage, garbage_signature, 1024 * 1024, "not a Dravolin program"},
        {"signed, another processor's program", foreign_program, foreign_signature, 1024 * 1024,
         "not a Dravolin program"},
        {"signed as an older version", new_program, older_signature, 1024 * 1024, "signed as version 0.5.4, not 0.5.6"},
        {"signed without a version", new_program, unversioned_signature, 1024 * 1024, "does not name its version"},
    };
    for (const Case& c : cases) {
        // The table comes before the check, so that the handle is issued by the same table that
        // later runs the install.
        table = make_table(c.limit);
        feed.serve_package(c.package);
        // Leaves out the notes and the date, so these checks also show that both are optional.
        feed.answer(200, Json{{"version", "0.5.6"},
                              {"url", feed.base() + "/package"},
                              {"signature", c.signature.empty() ? "" : base64_of(c.signature)}}
                             .dump());
        Reply reply = call("updater:download_and_install", {{"handle", check_handle()}});
        ASSERT_FALSE(reply.ok) << c.name;
        EXPECT_NE(reply.payload.find(c.message), std::string::npos) << c.name << ": " << reply.payload;
        // The rows share one executable, so it is compared after each of them and a wrong install
        // is pinned to its row.
        EXPECT_EQ(read_text(executable), old_program) << c.name;
    }
    EXPECT_TRUE(facilities.relaunched.empty());
}

// No check has run in this test, so no number can be a valid handle.
TEST_F(UpdaterTest, HandlesNameOnlyUpdatesThisRunFound) {
    Reply reply = call("updater:download_and_install", {{"handle", 42}});
    ASSERT_FALSE(reply.ok);
    EXPECT_NE(reply.payload.find("no longer pending"), std::string::npos) << reply.payload;
    EXPECT_FALSE(call("updater:download", Json::object()).ok);  // the handle is required
}

// Plain http is allowed for loopback hosts, with or without a name, and the whole host must match:
// one that merely begins with the loopback address is refused.
TEST(UpdateUrl, OnlyHttpsLeavesTheMachine) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://us-central1-dravolin-desktop.cloudfunctions.net/appUpdate", true},
        {"http://127.0.0.1:5001/demo/us-central1/appUpdate", true},
        {"http://localhost:8080/x", true},
        {"http://[::1]:8080/x", true},
        {"http://example.com/appUpdate", false},
        {"http://127.0.0.1.example.com/x", false},
        {"file:///tmp/dravolin", false},
        {"ftp://example.com/x", false},
        {"not a url", false},
    };
    for (const Case& c : cases) EXPECT_EQ(update_url_allowed(c.url), c.allowed) << c.url;
}

// Each kept file misses one condition: too recent, another program's name, a suffix of eight
// characters where the temporary names have six, or no leading dot.
TEST(ExecutableSwap, RemovesOnlyTheOldTemporaryFilesOfKilledInstalls) {
    TempFolder folder;
    const auto executable = folder.path() / "dravolin";
    std::ofstream(executable) << "program";
    const auto write = [&](const std::string& name, bool old) {
        const auto path = folder.path() / name;
        std::ofstream(path) << "part of a package";
        // The time is set after the stream has closed, since writing would make the file new
        // again.
        if (old)
            std::filesystem::last_write_time(path,
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
        return path;
    };
    const auto abandoned = write(".dravolin.Ab3xY9", true);
    const auto in_progress = write(".dravolin.Qw7eR2", false);
    const auto other_programs = write(".other.Ab3xY9", true);
    const auto not_a_temp_name = write(".dravolin.settings", true);
    const auto plain = write("dravolin.Ab3xY9", true);
    remove_abandoned_install_files(executable);
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    for (const auto& kept : {in_progress, other_programs, not_a_temp_name, plain, executable})
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
}

TEST(ExecutableSwap, RefusesAnythingButAProgramAndKeepsTheOldOne) {
    TempFolder folder;
    const auto target = folder.path() / "dravolin";
    // The literal is split because E is a hex digit and would otherwise be read as part of the \x
    // escape.
    std::ofstream(target, std::ios::binary) << "\x7f"
                                               "ELF old";
    auto refused = swap_in_executable(target, "MZ windows installer");
    ASSERT_FALSE(refused);
    EXPECT_EQ(read_text(target),
              "\x7f"
              "ELF old");
    // The bytes are a proper program this time, so the failure comes from the file system: error 2
    // is ENOENT, for the folder that does not exist.
    auto missing_folder = swap_in_executable(folder.path() / "gone" / "dravolin", testing::program_bytes("new"));
    ASSERT_FALSE(missing_folder);
    EXPECT_NE(missing_folder.error().find("(os error 2)"), std::string::npos) << missing_folder.error();
}

}  // namespace
}  // namespace dravolin
