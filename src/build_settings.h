#pragma once
// What may differ between two executables built from the same sources: the version they report and
// the public key their updates must be signed with. Defined in a generated file of its own, so an
// executable with other values costs one small object and a link.

namespace dravolin {

struct BuildSettings {
    const char* version;
    const char* update_pubkey;  // minisign public key; empty when the build trusts none
};

BuildSettings build_settings();

}  // namespace dravolin
