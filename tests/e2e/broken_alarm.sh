#!/usr/bin/env bash
# End-to-end: an empty alarm01.wav among the sounds, played through a real sound server.
# A timer kept paused by the last run (timers.dat) with 10 seconds left runs on and rings
# with it (silently), Reset, a drag of the hand (which plays sethand.wav): the window must
# still answer (Ctrl+A adds a timer) and close through the menu with settings.dat written. A broken file once froze the window for good here.
#   broken_alarm.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/sethand.wav "$work/"
: >"$work/alarm01.wav"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
printf 'TarnbellTimers=1\nSlotCount=1\nSlot=paused 0:01:00 10 ???\n' >"$work/timers.dat"

# PulseAudio on a null sink, private to this test, stopped by its process id.
export HOME="$work"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  -L "module-null-sink sink_name=tarnbell_null" -L module-native-protocol-unix \
  >"$work/pulseaudio.log" 2>&1 &
sound_server=$!
trap 'kill "$sound_server" 2>/dev/null; wait "$sound_server" 2>/dev/null; cleanup' EXIT
wait_for pactl info || fail "the sound server did not start"

start_program
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
menu=$((height - 382))
[ "$menu" -gt 45 ] && menu=$((height - 439))
[ "$menu" -ge 10 ] && [ "$menu" -le 45 ] || fail "cannot place the menu bar in a window $height high"

# At the smallest size the clock's centre is at (15 + 86, 15 + 86) of the client area; one
# minute lies 6 degrees clockwise from twelve, 50 pixels out. The Run button is 80 x 32 at
# (46, 64) in the text panel, which starts 15 below the clock.
drag_one_minute() {
  local x=$((15 + 86 + 5)) y=$((menu + 15 + 86 - 50))
  xdotool mousemove --window "$window" "$x" $((y + 3))
  xdotool mousemove --window "$window" "$x" "$y"
  xdotool mousedown 1
  xdotool mousemove --window "$window" $((x + 1)) "$y"
  xdotool mouseup 1
}
click_run() {
  xdotool mousemove --window "$window" $((15 + 46 + 40)) $((menu + 15 + 172 + 15 + 64 + 16)) click 1
}

click_run # runs on
counting() { xdotool getwindowname "$window" | grep -Eq '^00:00:[0-9]{2}$'; }
wait_for counting || fail "the timer did not run on"
# When the alarm rings the title goes back to the program's name.
ringing() { [ "$(xdotool getwindowname "$window")" = Tarnbell ]; }
wait_up_to 60 ringing || fail "the alarm did not ring"

click_run # Reset
drag_one_minute

width() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p'; }
before=$(width)
xdotool key --window "$window" ctrl+a
grown() { [ "$(width)" != "$before" ]; }
wait_for grown || fail "the window stopped answering after the broken alarm file"

exit_through_menu
expected=$(printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n')
[ "$(cat "$work/settings.dat")" = "$expected" ] || fail "settings.dat holds: $(od -c "$work/settings.dat" | head)"
echo "e2e: an empty alarm file rang silently, and the window answered and closed"
