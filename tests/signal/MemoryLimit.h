// Caps the address space of a death-test child so that a large allocation fails there.
#pragma once

#include <sys/resource.h>

namespace zelt::test {

// AddressSanitizer, ThreadSanitizer and MemorySanitizer map terabytes of shadow memory at
// start-up, so a process whose address space is capped at 1 GiB cannot allocate at all: the
// tests that cap it cannot run in those builds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kAddressSpaceCapUsable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
inline constexpr bool kAddressSpaceCapUsable = false;
#else
inline constexpr bool kAddressSpaceCapUsable = true;
#endif
#else
inline constexpr bool kAddressSpaceCapUsable = true;
#endif

inline constexpr const char* kAddressSpaceCapSkipReason =
    "a sanitizer's shadow memory does not fit under the capped address space";

inline void LimitAddressSpace(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
}

}  // namespace zelt::test
