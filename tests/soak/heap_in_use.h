#pragma once
// The bytes the process holds allocated now: glibc's count, or the
// sanitizer's in a sanitized build (whose allocator glibc does not see); -1
// where neither can tell.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNBY_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNBY_HEAP_FROM_SANITIZER 1
#endif

#if defined(TARNBY_HEAP_FROM_SANITIZER)
#include <cstddef>
// Declared here: GCC ships no allocator_interface.h, though libasan exports it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) || defined(__linux__)
#include <malloc.h>
#endif

namespace tarnby::soak {

inline long long HeapInUse()
{
#if defined(TARNBY_HEAP_FROM_SANITIZER)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

}  // namespace tarnby::soak
