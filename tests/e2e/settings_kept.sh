#!/usr/bin/env bash
# End-to-end: a setting is kept the moment it changes. Larger Size (Ctrl+L), then SIGKILL:
# settings.dat already holds the larger size, and the next start opens at it. Settings
# written only at the close were lost to a crash, a kill or a lost display.
#   settings_kept.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
start_program
# The width, as the banner that shows on some starts makes a window higher.
width() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p'; }
small=$(width)

xdotool key ctrl+l
grown() { [ "$(width)" -gt "$small" ]; }
wait_for grown || fail "Ctrl+L did not make the window larger"
larger=$(width)
kept() { grep -q '^SizeIndex=1' "$work/settings.dat"; }
wait_for kept || fail "settings.dat holds $(od -c "$work/settings.dat" | head -n 3) after Ctrl+L"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=""

start_program
[ "$(width)" = "$larger" ] || fail "the next start is $(width) wide, not the larger $larger"
exit_through_menu
echo "e2e: Larger Size survived SIGKILL"
