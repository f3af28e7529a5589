#pragma once
// Commands whose argument is binary data (a picture's pixels). The page sends the data as the
// body of a POST on the app's own scheme, which brings it to this process as bytes; the script
// messages of the command bridge carry only text, into which the bytes would have to be written
// out and read back on both sides, on the page's thread among them. The command, its JSON
// arguments and the reply are those of the bridge: the same table, the same checks, the same texts.

#include <webkit2/webkit2.h>

#include "bridge.h"

namespace dravolin::shell {

// The path of binary calls on the app's scheme; no interface file lives there.
inline constexpr const char* kBinaryCallPath = "/.host-call";

bool is_binary_call(WebKitURISchemeRequest* request);

// Answers the request once the command has run: 200 with the result's JSON text, or 400 with the
// message as a JSON string, as the bridge's reply would carry them.
void answer_binary_call(WebKitURISchemeRequest* request, const BridgeTarget& target);

}  // namespace dravolin::shell
