#pragma once
// The simulator's test signing key (PEM), built in from test-signing-key.pem so the simulator runs
// from any folder.

namespace lcu_sim {

extern const char* const kSimSigningKeyPem;

}  // namespace lcu_sim
