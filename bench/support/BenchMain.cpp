// The main of every benchmark program: the platform's program name and the one application
// (charts are controls; text drawing needs its toolkit), owned here for the whole run and ended
// before main returns, then the benchmarks.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/rtl/ProgramName.h"
#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    SetProgramName("kavri320-bench");
    // The application brings the toolkit that text drawing needs (no font support of its own
    // beside it: two toolkit applications cannot end in order).
    static char name[] = "kavri320-bench";
    static char* args[] = {name, nullptr};
    int count = 1;
    TApplication application(count, args);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
