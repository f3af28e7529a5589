#pragma once
// How the process's heap treats blocks of a few hundred kilobytes.

namespace dravolin {

// By default glibc hands each block above 128 KiB to the system as its own mapping and returns it
// on free, so every load-screen picture (a file buffer and a data URL of 300-400 KB) costs a fresh
// mapping, about a hundred page faults and an unmapping. Raising the two thresholds keeps such
// blocks in the heap for the next call; the heap still returns what it holds beyond 64 MiB.
void keep_large_blocks_for_reuse();

}  // namespace dravolin
