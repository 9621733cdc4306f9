// The CPU time of the whole process, every thread's (the software rasteriser draws on threads of
// its own, which the benchmark's own CPU clock of the calling thread does not see).
#pragma once

#include <benchmark/benchmark.h>

// User and system seconds of all the process's threads so far.
double ProcessCpuSeconds();

// Sets the counter "cpu_per_frame": the process's CPU seconds since `start`, a frame (iteration).
void SetProcessCpuPerFrame(benchmark::State& state, double start);
