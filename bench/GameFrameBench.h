// The benchmarks of one game frame (GameFrameBench.cpp).
#pragma once

void RegisterGameFrameBenchmarks();
