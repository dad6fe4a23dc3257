// Replaces the global operator new and delete of the test program with counting versions.
#include "tests/compte_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocations{0};
}

namespace test {
std::size_t Allocations() { return allocations.load(std::memory_order_relaxed); }
}  // namespace test

// The array and nothrow forms of the standard library call these two.
void* operator new(std::size_t taille) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
