#pragma once
#include <benchmark/benchmark.h>

#include "support/JvmTestEnvironment.h"

namespace testsupport {

// The whole main() of a benchmark program that needs the Java side: starts the VM with the
// game's jar, then runs the benchmarks the command line asks for; 1 when the VM won't start.
inline int runBenchmarksWithJava(int argc, char** argv) {
    if (!JvmTestEnvironment::start()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace testsupport
