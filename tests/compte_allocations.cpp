// Replaces the global operator new and delete of the test program with counting versions.
#include "tests/compte_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

void* Alloue(std::size_t taille) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(taille == 0 ? 1 : taille);
}

}  // namespace

namespace test {
std::size_t Allocations() { return allocations.load(std::memory_order_relaxed); }
}  // namespace test

// Every plain form is replaced, so that memory is always taken with malloc and given back with
// free, whichever form the library (or a sanitizer's own versions) pairs them with.
void* operator new(std::size_t taille) {
    if (void* p = Alloue(taille)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t taille) {
    if (void* p = Alloue(taille)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept { return Alloue(taille); }
void* operator new[](std::size_t taille, const std::nothrow_t&) noexcept { return Alloue(taille); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
