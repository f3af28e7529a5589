/*
 * Builds the address the updater asks and turns the HTTP answer into a release, into nothing, or
 * into an error message. The answer passes through status, JSON shape, required fields and version
 * order in turn, and a release comes out only if each step succeeds. The signature is only carried
 * along here, not checked.
 */
#include "update/update_feed.h"

#include "bridge/json.h"
#include "update/semantic_version.h"

namespace dravolin {

namespace {

std::string url_encoded(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a byte above 127 held in a negative char would give a negative
    // index into `hex`. A plus sign, 0x2B, becomes "%2B".
    for (unsigned char c : text) {
        // ASCII only, whatever the process locale calls a letter.
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// The search resumes after the inserted value, so a value that contained the placeholder would not
// be expanded again and the loop ends.
void replace_all(std::string& text, std::string_view placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// A missing field and one of another type look the same to the caller. `record` has to be a JSON
// object, which read_update_answer checks before its first call.
std::optional<std::string> text_field(const Json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::string fill_update_endpoint(std::string endpoint, std::string_view target, std::string_view arch,
                                 std::string_view current_version) {
    // Encoding turns braces into %7B and %7D, so one inserted value cannot form a placeholder for
    // the replacements that follow.
    replace_all(endpoint, "{{target}}", url_encoded(target));
    replace_all(endpoint, "{{arch}}", url_encoded(arch));
    replace_all(endpoint, "{{current_version}}", url_encoded(current_version));
    return endpoint;
}

Result<std::optional<UpdateRelease>> read_update_answer(const HttpAnswer& answer, std::string_view current_version) {
    if (answer.status == 204) return std::optional<UpdateRelease>();
    if (answer.status != 200)
        return fail("The update server answered with HTTP status " + std::to_string(answer.status) + ".");
    const std::string unreadable = "The update server's answer could not be read: ";
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // ends in the same error as a JSON array would.
    Json record = Json::parse(answer.body, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) return fail(unreadable + "it is not a JSON object.");

    UpdateRelease release;
    auto version = text_field(record, "version");
    auto url = text_field(record, "url");
    auto signature = text_field(record, "signature");
    if (!version || !url || !signature) return fail(unreadable + "version, url and signature are required.");
    auto offered = parse_semantic_version(*version);
    if (!offered) return fail(unreadable + "\"" + *version + "\" is not a version number.");
    auto running = parse_semantic_version(current_version);
    if (!running) return fail("This build's version \"" + std::string(current_version) + "\" is not a version number.");
    // An equal or older version counts as nothing to offer, not as an error: running 0.5.5, an
    // offer of 0.5.5 gives nullopt and 0.5.6 goes on.
    if (compare_versions(*offered, *running) <= 0) return std::optional<UpdateRelease>();

    release.version = *version;
    // Date and notes are optional: one that is absent or not a string leaves the date unset and
    // the notes empty without spoiling the release.
    release.date = text_field(record, "pub_date");
    release.notes = text_field(record, "notes").value_or("");
    release.url = *url;
    release.signature = *signature;
    return std::optional<UpdateRelease>(std::move(release));
}

}  // namespace dravolin
