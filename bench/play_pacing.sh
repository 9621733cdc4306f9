#!/usr/bin/env bash
# The play measurement: the real game started straight in the first level of a pack ("RunStr"),
# measured as bench/title_pacing.sh measures the menu.
#
#   bench/play_pacing.sh [build folder] [seconds measured] [Vsync setting] [pack file]
#
# The pack is a path from the game folder; default: the first pack of packs/standard.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-release}"
pack="${4:-}"
if [[ -z "$pack" ]]; then
  pack="$(cd "$build/game" && ls packs/standard/*.qmp | head -n 1)"
fi
QM_RUN_PACK="$pack" QM_SETTLE="${QM_SETTLE:-5}" exec "$root/bench/title_pacing.sh" "$build" "${2:-20}" "${3:-1}"
