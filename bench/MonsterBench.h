// The benchmarks of the monsters (MonsterBench.cpp).
#pragma once

void RegisterMonsterBenchmarks();
