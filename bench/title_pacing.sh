#!/usr/bin/env bash
# Starts the real game under its own Xvfb and reports, for a fixed time after its start-up, the
# frames it presented, the CPU it used and the memory it held; then, in the same display, the
# limit of every frame: an empty frame (a clear and a present) of the same OpenGL device.
#
#   bench/title_pacing.sh [build folder] [seconds measured] [Vsync setting]
#
# Defaults: build-release, 20 seconds, Vsync=1. Without QM_RUN_PACK the game starts as a player
# starts it and is measured at its menu (the logo screens and the loading screen are left out:
# counting begins QM_SETTLE seconds, default 12, after the start). With QM_RUN_PACK=<pack file> it
# starts straight in the pack's first level ("RunStr"), and counting begins after QM_SETTLE
# seconds (bench/play_pacing.sh sets both). The game runs QM_ROUNDS times (default 3); each round
# prints its figures and the last line their medians.
#
# The build folder must hold the game folder, qm_bench and the present counter: cmake -S . -B
# build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_BENCH=ON and cmake --build build-release.
# Frames are counted at the buffer swap; CPU is the game's user and system time over the measured
# seconds, all its threads (the software rasteriser's too), as a share of one core, and a frame's
# CPU is that time over the frames; memory is the resident set at the end of the measured time.
# QM_GAME_ENV adds NAME=VALUE words to the game's environment (for example LP_NUM_THREADS=1 for a
# one-thread rasteriser).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-release}" && pwd)"
seconds="${2:-20}"
vsync="${3:-1}"
settle="${QM_SETTLE:-12}"
rounds="${QM_ROUNDS:-3}"
pack="${QM_RUN_PACK:-}"

game="$build/game"
counter="$build/bench/libqm_present_counter.so"
bench="$build/bench/qm_bench"
for needed in "$game/quarrymoss" "$counter" "$bench"; do
  [[ -e "$needed" ]] || { echo "missing: $needed (build with -DQM_BENCH=ON)" >&2; exit 1; }
done
[[ -z "$pack" || -f "$game/$pack" || -f "$pack" ]] || { echo "no such pack: $pack" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs inside the Xvfb display: each round starts the game with fresh settings, waits, samples the
# counter, the CPU clock and the resident set; then the empty frame.
cat > "$work/measure.sh" <<'INNER'
set -euo pipefail
ticks="$(getconf CLK_TCK)"
presents() { od -An -t u8 "$COUNT_FILE" 2>/dev/null | tr -d ' ' || echo 0; }
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
now() { date +%s.%N; }
for round in $(seq "$ROUNDS"); do
  home="$WORK/home$round"
  settings="$home/Brindlewick/Quarrymoss"
  mkdir -p "$settings"
  printf '[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=%s\r\nShowFPS=0\r\nDebugCheats=0\r\n' \
    "$VSYNC" > "$settings/Config.ini"
  [[ -z "$PACK" ]] || printf 'RunStr=%s\r\n' "$PACK" >> "$settings/Config.ini"
  rm -f "$COUNT_FILE"
  cd "$GAME"
  env XDG_DATA_HOME="$home" SDL_AUDIODRIVER=dummy QUARRYMOSS_UNATTENDED=1 $GAME_ENV \
    QM_PRESENT_COUNT_FILE="$COUNT_FILE" LD_PRELOAD="$COUNTER" ./quarrymoss >"$WORK/game.out" 2>&1 &
  pid=$!
  sleep "$SETTLE"
  kill -0 "$pid" 2>/dev/null || { echo "the game ended during start-up:" >&2; cat "$WORK/game.out" >&2; exit 1; }
  f0="$(presents)"; c0="$(cpu)"; t0="$(now)"
  sleep "$SECONDS_MEASURED"
  f1="$(presents)"; c1="$(cpu)"; t1="$(now)"; kb="$(rss)"
  kill -TERM "$pid"
  wait "$pid" || true
  awk -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v kb="$kb" \
    -v round="$round" 'BEGIN {
    wall = t1 - t0
    printf "round %d: %d frames in %.1f s: %.1f frames/s, CPU %.1f%% of one core, %.2f ms a frame, RSS %.0f MB\n",
      round, f, wall, f / wall, 100 * c / hz / wall, (f > 0 ? 1000 * c / hz / f : 0), kb / 1024
  }' | tee -a "$WORK/rounds"
  grep -h "Present ->" "$home/Brindlewick/Quarrymoss/Quarrymoss.log" || true
done
"$BENCH" --benchmark_filter='^gl/EmptyFrame/' --benchmark_repetitions=$((ROUNDS > 3 ? ROUNDS : 3)) \
  --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '/_median/ { for (i = 1; i <= NF; ++i) if ($i ~ /^cpu_per_frame=/) { split($i, kv, "="); print kv[2] } }' \
  > "$WORK/empty"
INNER

GAME="$game" WORK="$work" COUNT_FILE="$work/presents" COUNTER="$counter" BENCH="$bench" PACK="$pack" \
  VSYNC="$vsync" SETTLE="$settle" SECONDS_MEASURED="$seconds" ROUNDS="$rounds" GAME_ENV="${QM_GAME_ENV:-}" \
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/measure.sh"

# Medians of the rounds, and the empty frame's CPU (a figure such as 1.2m is in milliseconds).
empty="$(sed -e 's/m$/e-3/' -e 's/u$/e-6/' "$work/empty")"
sed -E 's/.*: ([0-9.]+) frames\/s, CPU ([0-9.]+)% of one core, ([0-9.]+) ms a frame, RSS ([0-9]+) MB/\1 \2 \3 \4/' \
  "$work/rounds" | awk -v empty="$empty" -v what="${pack:-the menu}" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" '
  { fps[NR] = $1; cpu[NR] = $2; ms[NR] = $3; rss[NR] = $4 }
  function median(a, n,   i, j, t, b) {
    for (i = 1; i <= n; ++i) b[i] = a[i]
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (b[j] < b[i]) { t = b[i]; b[i] = b[j]; b[j] = t }
    return n % 2 ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2
  }
  END {
    m = median(ms, NR)
    printf "%s, median of %d rounds: %.1f frames/s, CPU %.1f%% of one core, %.2f ms a frame, RSS %d MB;", what, NR,
      median(fps, NR), median(cpu, NR), m, median(rss, NR)
    printf " empty frame %.2f ms (limit %.0f frames/s), a frame %.1fx the empty one; load average %s\n",
      1000 * empty, 1 / empty, m / (1000 * empty), load
  }'
