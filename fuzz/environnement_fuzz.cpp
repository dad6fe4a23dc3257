// Linked into every fuzz target: a run by hand is the run ctest makes, and it starts no program.
#include <cstdlib>

#include "platform/processus.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The hidden drivers: no window and no sound card, hence no message box, whose last resort is
    // to start zenity.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A random press may open the photo chooser (zenity, found on the path) or start the
    // winnable-deal search (the program itself): neither can start here, as on a machine without them.
    ::setenv("PATH", "/nonexistent", 1);
    plateforme::FixeProgrammeEnfant("/nonexistent/valmorette");
    return 0;
}
