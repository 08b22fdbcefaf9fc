// Caps the address space of a death-test child so that a large allocation fails there.
#pragma once

#include <sys/resource.h>

namespace zelt::test {

inline void LimitAddressSpace(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
}

}  // namespace zelt::test
