// Every test program keeps the settings store, and whatever else goes to the user's
// configuration folder, in a temporary folder of its own, made before the first test (before any
// other static object of the program can open the store) and removed at exit. The program is
// then safe to run by hand or shuffled by scripts/repeat-tests, not only under ctest, and never
// writes ~/.config. A test that needs a fresh store on top of it takes TScratchSettings.
#include <cstdlib>

#include "tests/support/TempDir.h"

namespace {
struct TScratchConfigHome {
    TScratchConfigHome() { setenv("XDG_CONFIG_HOME", FDir.Str().c_str(), 1); }
    TTempDir FDir{"kv-config-"};
};

// Initialised before main, in the order of the program's objects: the settings store reads the
// variable only when it is opened, which no static object of a test program does.
const TScratchConfigHome scratchConfigHome;
}  // namespace
