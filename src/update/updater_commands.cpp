/*
 * Registers the updater's commands and runs the steps behind them: check, download, install, or
 * the last two in one. A check stores the release it finds under a handle, and later commands name
 * that handle, so the address and signature used are those from the feed and not values sent by
 * the caller. A download is verified against the built-in key and the offered version before its
 * bytes are kept or installed. The commands share one Updater, whose pending list is guarded by a
 * mutex.
 */
#include "update/updater_commands.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "update/executable_swap.h"
#include "update/minisign.h"
#include "update/semantic_version.h"
#include "update/update_feed.h"

namespace dravolin {

namespace {

#if defined(__x86_64__)
// Fills {{arch}} in the feed endpoint, so these strings must match the names the feed uses.
constexpr const char* kArch = "x86_64";
#elif defined(__aarch64__)
constexpr const char* kArch = "aarch64";
#elif defined(__i386__)
constexpr const char* kArch = "i686";
#elif defined(__arm__)
constexpr const char* kArch = "armv7";
#else
constexpr const char* kArch = "unknown";
#endif

// The feed's version number is not signed; the package's is, in the trusted comment that the
// publishing step writes. Without this check a feed could offer an older, validly signed build
// under a newer number and so bring back what a later release fixed.
Result<void> check_signed_version(const std::string& trusted_comment, const std::string& offered) {
    const std::optional<std::string> signed_version = trusted_comment_field(trusted_comment, "version");
    if (!signed_version)
        return fail("The update package's signature does not name its version, so it was not installed.");
    const auto signed_number = parse_semantic_version(*signed_version);
    const auto offered_number = parse_semantic_version(offered);
    // Compares by precedence, not by spelling: "v0.5.6" matches "0.5.6", and build metadata makes
    // no difference. Text that does not parse on either side is refused.
    if (!signed_number || !offered_number || compare_versions(*signed_number, *offered_number) != 0)
        return fail("The update package was signed as version " + *signed_version + ", not " + offered +
                    ", so it was not installed.");
    return {};
}

// Releases found by a check in this run, by handle; a downloaded package waits here, already
// verified, until it is installed.
class PendingUpdates {
public:
    // Handles count up from 1 and are not reused. Two checks that find the same release make two
    // entries, and entries stay for the life of this object.
    std::int64_t add(UpdateRelease release) {
        std::lock_guard lock(mutex_);
        const std::int64_t handle = next_++;
        entries_[handle] = Entry{std::move(release), std::nullopt};
        return handle;
    }
    // Returns a copy, so a caller can spend a long download on it without holding the lock.
    std::optional<UpdateRelease> release(std::int64_t handle) const {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(handle);
        if (it == entries_.end()) return std::nullopt;
        return it->second.release;
    }
    // An unknown handle is ignored, and a repeated download replaces the earlier package.
    void keep_package(std::int64_t handle, std::shared_ptr<const std::string> package) {
        std::lock_guard lock(mutex_);
        if (auto it = entries_.find(handle); it != entries_.end()) it->second.package = std::move(package);
    }
    // Null means either an unknown handle or a package not downloaded yet; the install command
    // asks release() first to tell them apart. The shared pointer keeps the bytes alive after the
    // lock is released, even if keep_package replaces them.
    std::shared_ptr<const std::string> package(std::int64_t handle) const {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(handle);
        return it == entries_.end() ? nullptr : it->second.package.value_or(nullptr);
    }

private:
    struct Entry {
        UpdateRelease release;
        std::optional<std::shared_ptr<const std::string>> package;
    };
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::map<std::int64_t, Entry> entries_;
    std::int64_t next_ = 1;
};

struct Updater {
    UpdaterSetup setup;
    PendingUpdates pending;

    // Gives JSON null when nothing newer is offered, otherwise a record whose handle the other
    // commands expect.
    Result<Json> check() {
        const std::string url = fill_update_endpoint(setup.endpoint, setup.target, setup.arch, setup.current_version);
        auto answer = update_http_get(url, setup.feed_limits, "the update feed");
        if (!answer) return fail(answer.error());
        auto release = read_update_answer(*answer, setup.current_version);
        if (!release) return fail(release.error());
        if (!*release) return Json(nullptr);
        // The first dereference opens the Result, the second the optional, which the line above
        // has shown to be filled.
        const UpdateRelease& found = **release;
        Json record = Json::object();
        record["handle"] = pending.add(found);
        record["version"] = found.version;
        record["currentVersion"] = setup.current_version;
        record["date"] = or_null(found.date);
        record["body"] = found.notes;
        return record;
    }

    // The handle and key are checked before the transfer, so a build that cannot install does not
    // fetch a large package first. The result is returned without being stored; keeping it is up
    // to the command.
    Result<std::shared_ptr<const std::string>> download(std::int64_t handle) {
        auto release = pending.release(handle);
        if (!release) return fail(kNotPending);
        if (setup.pubkey.empty()) return fail("This build has no update-signing key, so it cannot install updates.");
        auto key = parse_minisign_public_key(setup.pubkey);
        if (!key) return fail(key.error());
        auto answer = update_http_get(release->url, setup.package_limits, "the update package");
        if (!answer) return fail(answer.error());
        if (answer->status != 200)
            return fail("Could not fetch the update package: the server answered with HTTP status " +
                        std::to_string(answer->status) + ".");
        // On success `verified` holds the signed trusted comment, which the next step needs for
        // the version. Both checks must pass before the body leaves this function.
        auto verified = verify_minisign(*key, release->signature, answer->body);
        if (!verified) return fail(verified.error());
        if (auto bound = check_signed_version(*verified, release->version); !bound) return fail(bound.error());
        // The body is moved, not copied, and from here on shared as a constant, so the bytes that
        // were verified are the ones installed.
        auto package = std::make_shared<const std::string>(std::move(answer->body));
        return package;
    }

    // The relaunch comes only after a successful swap; on failure the running program carries on
    // and the caller gets the message. The path is looked up before the swap and still names the
    // right file after it, since the new program takes over the same name.
    Result<Json> install(const std::string& package, Facilities& facilities) {
        auto executable = setup.executable();
        if (!executable) return fail(executable.error());
        if (auto swapped = swap_in_executable(*executable, package); !swapped) return fail(swapped.error());
        facilities.relaunch(executable->native());
        return Json(nullptr);
    }

    static constexpr const char* kNotPending = "This update is no longer pending; check for updates again.";
};

}  // namespace

// `executable` receives the function itself, so the path is looked up at install time and a
// failure surfaces there. Members not named here keep their defaults.
UpdaterSetup updater_setup(const AppConfig& config) {
    return UpdaterSetup{
        .endpoint = config.updater.endpoint,
        .pubkey = config.updater.pubkey,
        .current_version = config.identity.version,
        .target = "linux",
        .arch = kArch,
        .executable = running_executable,
    };
}

void add_updater_commands(CommandTable& table, UpdaterSetup setup) {
    // Each command's closure holds a share of this object, so the pending releases live as long as
    // the commands do and a handle from one is valid in the others.
    auto updater = std::make_shared<Updater>();
    updater->setup = std::move(setup);
    const std::vector<ArgSpec> by_handle = {{"handle", ArgType::Integer, true}};

    table.add({"updater:check", {}, [updater](const Args&, Facilities&) { return updater->check(); }});
    table.add({"updater:download", by_handle, [updater](const Args& args, Facilities&) -> Result<Json> {
                   const std::int64_t handle = *args.integer("handle");
                   auto package = updater->download(handle);
                   if (!package) return fail(package.error());
                   // The package stays in this process; the caller gets only null as a sign of
                   // success and installs by the same handle.
                   updater->pending.keep_package(handle, *package);
                   return Json(nullptr);
               }});
    table.add({"updater:install", by_handle, [updater](const Args& args, Facilities& facilities) -> Result<Json> {
                   const std::int64_t handle = *args.integer("handle");
                   if (!updater->pending.release(handle)) return fail(Updater::kNotPending);
                   auto package = updater->pending.package(handle);
                   if (!package) return fail("The update has not been downloaded yet; download it before installing.");
                   return updater->install(*package, facilities);
               }});
    table.add({"updater:download_and_install", by_handle,
               [updater](const Args& args, Facilities& facilities) -> Result<Json> {
                   // Fetches and verifies afresh even if an earlier download is stored, and does
                   // not store this one: the bytes are released when the command returns.
                   auto package = updater->download(*args.integer("handle"));
                   if (!package) return fail(package.error());
                   return updater->install(**package, facilities);
               }});
}

}  // namespace dravolin
