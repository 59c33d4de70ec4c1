#!/usr/bin/env bash
# Screenshots of the main window under Xvfb on a 1920 x 1080 screen, taken with
# ImageMagick's import from the X server:
#   tools/window_shots.sh BUILD_DIR OUTPUT_DIR
# writes smallest-one.png (one timer at the smallest size) and middle-five.png (five
# timers at the middle size, the last one ringing).
set -euo pipefail

if [ -z "${TARNBELL_SHOTS_IN_XVFB:-}" ]; then
  export TARNBELL_SHOTS_IN_XVFB=1
  exec timeout 120 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

show=$1/tools/show-window
out=$2
mkdir -p "$out"
export XDG_RUNTIME_DIR=$(mktemp -d)

shoot() { # NAME SIZE_INDEX TIMERS RINGING
  "$show" "$2" "$3" "$4" 8 &
  local pid=$!
  sleep 5.1 # shown; a ringing timer has rung and its pulse is near full red
  local window
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name . | head -n 1)
  import -window "$window" "$out/$1.png"
  wait "$pid"
  echo "wrote $out/$1.png"
}

shoot smallest-one 0 1 0
shoot middle-five 2 5 1
