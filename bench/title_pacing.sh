#!/usr/bin/env bash
# Starts the real game at its title under its own Xvfb for a fixed time and reports the frames it
# presented and the CPU it used there, so that the frame pacing can be measured again.
#
#   bench/title_pacing.sh [build folder] [seconds measured] [Vsync setting]
#
# Defaults: build-release, 20 seconds, Vsync=1. The build folder must hold the game folder and the
# present counter: cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_BENCH=ON
# and cmake --build build-release. The start-up (logo screens, the loading screen) is left out:
# counting begins QM_SETTLE seconds (default 12) after the start. Frames are counted at the buffer
# swap; CPU is the game's user and system time over the measured seconds, all its threads (the
# software rasteriser's too), as a share of one core. QM_GAME_ENV adds NAME=VALUE words to the
# game's environment (for example LP_NUM_THREADS=1 for a one-thread rasteriser).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-release}" && pwd)"
seconds="${2:-20}"
vsync="${3:-1}"
settle="${QM_SETTLE:-12}"

game="$build/game"
counter="$build/bench/libqm_present_counter.so"
for needed in "$game/quarrymoss" "$counter"; do
  [[ -e "$needed" ]] || { echo "missing: $needed (build with -DQM_BENCH=ON)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
settings="$work/home/Brindlewick/Quarrymoss"
mkdir -p "$settings"
printf '[CONFIG]\r\nFullScreen=0\r\nLoadingLog=0\r\nDepth=32\r\nVsync=%s\r\nShowFPS=0\r\nDebugCheats=0\r\n' \
  "$vsync" > "$settings/Config.ini"

# Runs inside the Xvfb display: starts the game, waits, samples the counter and the CPU clock.
cat > "$work/measure.sh" <<'INNER'
set -euo pipefail
cd "$GAME"
env XDG_DATA_HOME="$HOME_DIR" SDL_AUDIODRIVER=dummy QUARRYMOSS_UNATTENDED=1 $GAME_ENV \
  QM_PRESENT_COUNT_FILE="$COUNT_FILE" LD_PRELOAD="$COUNTER" ./quarrymoss >"$WORK/game.out" 2>&1 &
pid=$!
ticks="$(getconf CLK_TCK)"
presents() { od -An -t u8 "$COUNT_FILE" 2>/dev/null | tr -d ' ' || echo 0; }
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
now() { date +%s.%N; }
sleep "$SETTLE"
kill -0 "$pid" 2>/dev/null || { echo "the game ended during start-up:" >&2; cat "$WORK/game.out" >&2; exit 1; }
f0="$(presents)"; c0="$(cpu)"; t0="$(now)"
sleep "$SECONDS_MEASURED"
f1="$(presents)"; c1="$(cpu)"; t1="$(now)"
kill -TERM "$pid"
wait "$pid" || true
awk -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v hz="$ticks" -v t0="$t0" -v t1="$t1" 'BEGIN {
  wall = t1 - t0
  printf "%d frames in %.1f s: %.1f frames/s, CPU %.1f%% of one core\n", f, wall, f / wall, 100 * c / hz / wall
}'
grep -h "Present ->" "$HOME_DIR/Brindlewick/Quarrymoss/Quarrymoss.log" || true
INNER

GAME="$game" HOME_DIR="$work/home" COUNT_FILE="$work/presents" COUNTER="$counter" WORK="$work" \
  SETTLE="$settle" SECONDS_MEASURED="$seconds" GAME_ENV="${QM_GAME_ENV:-}" \
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/measure.sh"
