/*
 * Reads the process's CPU time with getrusage and turns the difference from a start reading into a
 * benchmark counter averaged over the iterations.
 */
#include "ProcessCpu.h"

#include <sys/resource.h>

namespace {

// 2 seconds and 500,000 microseconds give 2.5.
double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; }

}  // namespace

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void SetProcessCpuPerFrame(benchmark::State& state, double start) {
    state.counters["cpu_per_frame"] =
        benchmark::Counter(ProcessCpuSeconds() - start, benchmark::Counter::kAvgIterations);
}
