#pragma once
// The bytes the process holds allocated now: glibc's count, the sanitizer's
// in a sanitized build (whose allocator glibc does not see), or on Windows the
// blocks in use in every heap of the process (the C runtime's among them);
// -1 where none can tell.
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
#elif defined(_WIN32)
#include <vector>
#include <windows.h>
#endif

namespace tarnby::soak {

inline long long HeapInUse()
{
#if defined(TARNBY_HEAP_FROM_SANITIZER)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#elif defined(_WIN32)
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(DWORD(heaps.size()), heaps.data()));
    long long total = 0;
    for (const HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += static_cast<long long>(entry.cbData);
        HeapUnlock(heap);
    }
    return total;
#else
    return -1;
#endif
}

}  // namespace tarnby::soak
