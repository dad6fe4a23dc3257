// Counts the allocations of the whole test program, so that a test can show a frame makes none.
#pragma once
#include <cstddef>

namespace test {

// Calls of the global operator new since the program started (any thread).
std::size_t Allocations();

}  // namespace test
