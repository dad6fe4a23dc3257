// The environment every test runs in, whether ctest or a developer starts the test program.
#include <cstdlib>

namespace {

// Set before any test, and before gtest lists them: a window or a sound device of the machine is
// never opened unless a test asks for one, and the desktop's folders never receive the tests'
// files. A driver named by whoever runs the tests is kept.
const bool environnementPret = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_RUNTIME_DIR");
    return true;
}();

}  // namespace
