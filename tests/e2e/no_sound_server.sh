#!/usr/bin/env bash
# End-to-end: no sound server to be had. Two timers kept running in timers.dat ring 3 and
# 6 seconds after the start, each with its sound readied in its last seconds and played:
# the program says once that it cannot reach the sound server and rings on silently, and
# closes well through the menu. Then, with a sound server, one more such run says nothing
# of it, at the end either.
#   no_sound_server.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
export HOME="$work"
export PULSE_SERVER="unix:$work/no-sound-server"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
deadline() { date -u -d "@$(($(date +%s) + $1))" +%Y-%m-%dT%H:%M:%S.000Z; }

# ring_twice EXPECTED: the two timers ring, the program closes, and it said EXPECTED times
# that it cannot reach the sound server.
ring_twice() {
  printf 'TarnbellTimers=1\nSlotCount=2\nSlot=running 0:00:05 %s\nSlot=running 0:00:10 %s\n' \
    "$(deadline 3)" "$(deadline 6)" >"$work/timers.dat"
  rung_by=$(($(date +%s) + 8))
  "$work/tarnbell" 2>"$work/stderr" &
  pid=$!
  wait_for xdotool search --all --onlyvisible --pid "$pid" --name . || fail "no window appeared"
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name . | head -n 1)
  # Both have rung once the clock passes the second deadline and the title shows no time.
  rung() { [ "$(date +%s)" -ge "$rung_by" ] && [ "$(xdotool getwindowname "$window")" = Tarnbell ]; }
  wait_for rung || fail "the timers did not ring: $(xdotool getwindowname "$window")"
  kill -0 "$pid" || fail "the program ended: $(cat "$work/stderr")"
  xdotool windowfocus --sync "$window"
  exit_through_menu
  said=$(grep -c 'no sound: cannot reach the sound server' "$work/stderr" || true)
  [ "$said" = "$1" ] || fail "said $said times that it cannot reach the sound server: $(cat "$work/stderr")"
}

ring_twice 1
start_sound_server
ring_twice 0
