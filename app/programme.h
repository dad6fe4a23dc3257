// One run of the program: the options applied, the start-up, and the event loop until the end.
#pragma once
#include "app/options.h"

// Returns the process exit code: 0 after a normal end, 1 when the program could not start
// (another copy runs, no drawing surface) or the capture could not be written, 2 when the
// level file given on the command line cannot be read or is refused.
int ExecuteProgramme(const OptionsProgramme& options);
