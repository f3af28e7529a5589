/*
 * Reads the command map out of TypeScript text without a full parser. Comments are removed first,
 * then a cursor walks the interface entry by entry, cutting out each argument type, which a second
 * cursor splits into its keys. Both cursors hold only views, so the stripped source has to outlive
 * them. A shape that the walk does not expect ends it with an error instead of a partial map.
 */
#include "support/host_command_map_reader.h"

#include <algorithm>
#include <cctype>

namespace dravolin::testing {
namespace {

// The source with comments blanked out (strings kept), so that a "{" or ";" in a doc comment
// cannot unbalance what follows.
std::string without_comments(std::string_view source) {
    std::string out;
    out.reserve(source.size());
    for (std::size_t i = 0; i < source.size();) {
        const char c = source[i];
        if (c == '"' || c == '\'' || c == '`') {
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != c) end += source[end] == '\\' ? 2 : 1;
            // An escape moves two characters on, so a backslash at the very end carries `end` past
            // the source; the clamp also covers a string that is never closed.
            end = std::min(end + 1, source.size());
            out.append(source.substr(i, end - i));
            i = end;
        } else if (source.substr(i, 2) == "//") {
            while (i < source.size() && source[i] != '\n') ++i;
        } else if (source.substr(i, 2) == "/*") {
            const std::size_t end = source.find("*/", i + 2);
            i = end == std::string_view::npos ? source.size() : end + 2;
            out.push_back(' ');
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// The cast matters because the character functions are undefined for negative values, which bytes
// beyond ASCII have where char is signed.
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

// Walks one piece of TypeScript type syntax.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool at_end() {
        skip_space();
        return pos_ >= text_.size();
    }
    bool take(std::string_view token) {
        skip_space();
        // This is a plain prefix match with no check for a word's end. When it fails, only white
        // space has been passed, so another token can be tried.
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }
    // A property name: an identifier or a quoted text; empty when neither is here.
    std::string property_name() {
        skip_space();
        if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
            const char quote = text_[pos_];
            const std::size_t end = text_.find(quote, pos_ + 1);
            if (end == std::string_view::npos) return {};
            std::string name(text_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return name;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }
    // A property name after an optional `readonly`, then its optional `?` and its `:`.
    std::string member_name() {
        std::string name = property_name();
        // `readonly` is itself a valid property name: in `readonly: string` the colon follows at
        // once and it is kept, while in `readonly id: string` the name read is `id`.
        if (name == "readonly" && !next_is(':') && !next_is('?')) name = property_name();
        take("?");
        return take(":") ? name : std::string();
    }
    // The text up to the first of `stops` outside any brackets (the stop stays unread); the rest of
    // the text when none comes.
    std::string_view until(std::string_view stops) {
        const std::size_t start = pos_;
        int depth = 0;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (depth == 0 && stops.find(c) != std::string_view::npos) break;
            if (c == '=' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '>') {
                ++pos_;  // an arrow is no closing bracket
            } else if (c == '<' || c == '{' || c == '(' || c == '[') {
                ++depth;
            } else if (c == '>' || c == '}' || c == ')' || c == ']') {
                // A closing bracket that was not opened within this piece ends it even when it is
                // not among the stops, so the depth never goes below zero.
                if (depth == 0) break;
                --depth;
            }
        }
        return text_.substr(start, pos_ - start);
    }

private:
    bool next_is(char c) {
        skip_space();
        return pos_ < text_.size() && text_[pos_] == c;
    }
    void skip_space() {
        while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    // Never passes text_.size(), which keeps the substr calls from throwing.
    std::size_t pos_ = 0;
};

Result<std::vector<std::string>> argument_keys(const std::string& command, std::string_view args) {
    args = trimmed(args);
    if (args == "NoArgs") return std::vector<std::string>{};
    // The length check comes first since a lone `{` has no closing partner to strip.
    if (args.size() < 2 || args.front() != '{' || args.back() != '}')
        return fail("the arguments of " + command + " are neither NoArgs nor an object type: " + std::string(args));
    Cursor members(args.substr(1, args.size() - 2));
    std::vector<std::string> keys;
    while (!members.at_end()) {
        const std::string key = members.member_name();
        if (key.empty()) return fail("cannot read an argument of " + command + " in " + std::string(args));
        keys.push_back(key);
        // Skips the value's type. Separators inside brackets do not count, so `a: { b: string; c:
        // string }; d: number` yields only `a` and `d`.
        members.until(";,");
        // The last member may lack a separator, so finding neither is no error here.
        members.take(";") || members.take(",");
    }
    // Sorted so that the order of declaration does not affect a comparison.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

Result<CommandArgNames> read_host_command_map(std::string_view typescript) {
    const std::string source = without_comments(typescript);
    const std::string_view opening = "export interface HostCommandMap";
    const std::size_t start = source.find(opening);
    if (start == std::string::npos) return fail("no `export interface HostCommandMap` in the source");
    Cursor cursor(std::string_view(source).substr(start + opening.size()));
    if (!cursor.take("{")) return fail("HostCommandMap does not open with {");
    CommandArgNames commands;
    // Each pass reads one entry. For `open: Command<{ url: string; at?: number }, void>;` the name
    // is `open`, the arguments run to the comma outside the braces, and the keys come out as `at`,
    // `url`.
    while (!cursor.take("}")) {
        if (cursor.at_end()) return fail("HostCommandMap does not close");
        const std::string name = cursor.member_name();
        if (name.empty()) return fail("cannot read a command name in HostCommandMap");
        if (!cursor.take("Command<")) return fail("the entry " + name + " is not written as Command<Args, Result>");
        const std::string_view args = cursor.until(",");
        if (!cursor.take(",")) return fail("the entry " + name + " has no result type");
        cursor.until(">");
        if (!cursor.take(">") || !cursor.take(";")) return fail("the entry " + name + " does not end with >;");
        auto keys = argument_keys(name, args);
        if (!keys) return fail(keys.error());
        // emplace leaves an existing entry alone and reports it, so a repeated name fails instead
        // of hiding one of the two.
        if (!commands.emplace(name, std::move(keys).value()).second) return fail(name + " is listed twice");
    }
    return commands;
}

}  // namespace dravolin::testing
