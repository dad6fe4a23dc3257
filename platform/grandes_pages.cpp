// Large-page memory: aligned on 2 MiB, and the kernel asked to back it with large pages.
#include "platform/grandes_pages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace plateforme::interne {
namespace {

constexpr std::size_t GrandePage = std::size_t{2} << 20;

}  // namespace

void* AlloueGrandesPages(std::size_t octets) {
    const std::size_t arrondi = (octets + GrandePage - 1) / GrandePage * GrandePage;
    void* memoire = std::aligned_alloc(GrandePage, arrondi == 0 ? GrandePage : arrondi);
    // Only advice: a kernel without large pages, or that has none left, backs it with small ones.
    if (memoire) ::madvise(memoire, arrondi, MADV_HUGEPAGE);
    return memoire;
}

void LibereGrandesPages(void* memoire) { std::free(memoire); }

}  // namespace plateforme::interne
