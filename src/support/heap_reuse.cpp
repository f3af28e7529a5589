#include "support/heap_reuse.h"

#include <malloc.h>

namespace dravolin {

void keep_large_blocks_for_reuse() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kOwnMappingFrom = 16 * 1024 * 1024;
    constexpr int kReturnBeyond = 64 * 1024 * 1024;
    (void)mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    (void)mallopt(M_TRIM_THRESHOLD, kReturnBeyond);
#endif
}

}  // namespace dravolin
