// Memory for a picture the size of the window, in the processor's large pages where the system
// lends them on request: filling it then faults once every 2 MiB instead of once every 4 KiB.
#pragma once
#include <cstddef>

namespace plateforme::interne {

// At least `octets` bytes aligned on a large page, not cleared; nullptr when memory is short.
void* AlloueGrandesPages(std::size_t octets);
void LibereGrandesPages(void* memoire);

}  // namespace plateforme::interne
