#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (in build-fuzz/) and runs each one for the
# given number of seconds (300 when not given) on all cores, one target after another:
#
#   scripts/fuzz.sh [seconds] [target...]
#
# Every new input that makes a target fail is kept in tests/fuzz/crashes/<target>/, where the
# tests replay it from then on; the corpora the fuzzer grows stay in build-fuzz/corpus/<target>/.
# FUZZ_JOBS=<n> runs each target on n cores instead of all. The executions each target reached
# and what it found are summed up in build-fuzz/fuzz-summary.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
jobs="${FUZZ_JOBS:-$(nproc)}"

# What the fuzz build needs beyond the ordinary one: clang and libFuzzer's runtime.
bash "$root/scripts/install-deps.sh" clang libclang-rt-dev llvm

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DQM_FUZZ=ON -DQM_TESTS=OFF
cmake --build "$build"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then mapfile -t targets < "$build/fuzz-targets.txt"; fi

export QUARRYMOSS_UNATTENDED=1 SDL_AUDIODRIVER=dummy
summary="$build/fuzz-summary.txt"
printf '%-16s %14s %10s  %s\n' target executions seconds "new crash inputs" > "$summary"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  crashes="$root/tests/fuzz/crashes/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
  before="$(ls "$crashes" | wc -l)"
  echo "== $target: $seconds s on $jobs cores"
  "$build/tests/fuzz/qm_fuzz_$target" -fork="$jobs" -max_total_time="$seconds" \
    -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 -close_fd_mask=3 -timeout=30 -rss_limit_mb=1536 \
    -artifact_prefix="$crashes/" "$corpus" "$build/fuzz-seeds/$target" > "$log" 2>&1 || true
  # The last progress line of the fork mode: "#<executions>: cov: ... time: <seconds>s ...".
  last="$(grep -E '^#[0-9]+: cov:' "$log" | tail -1 || true)"
  executions="$(sed -E 's/^#([0-9]+):.*/\1/' <<< "$last")"
  ran="$(sed -nE 's/.* time: ([0-9]+)s.*/\1/p' <<< "$last")"
  found=$(( $(ls "$crashes" | wc -l) - before ))
  printf '%-16s %14s %10s  %s\n' "$target" "${executions:-?}" "${ran:-?}" "$found" | tee -a "$summary"
done
echo
cat "$summary"
