#!/usr/bin/env bash
# Builds everything with the sanitizers on and runs every test headless, under Xvfb.
# Screenshots taken by the end-to-end tests are kept in build-test/test-output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON
cmake --build "$root/build-test"
export QUARRYMOSS_UNATTENDED=1 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
jobs="$(nproc)"
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir "$root/build-test" --output-on-failure --timeout 300 -j "$jobs"
