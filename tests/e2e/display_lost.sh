#!/usr/bin/env bash
# End-to-end: the display goes away (as at a logout) after a sound has played. The program
# runs on an X server of the test's own, with a PulseAudio server on a null sink; a timer of
# one minute runs and the Settings menu chooses alarm02, which plays it once. Then the X
# server is killed, in two cases: while the sound still plays, and after it has ended. The
# program must be gone within 20 s with status 0 and no sanitizer report, and have written
# settings.dat (the chosen sound) and timers.dat (the running timer) whole. It once died of
# a segmentation fault, or spun for ever, in the sound's teardown after Qt's own. Last, the
# same on Wayland: Weston killed while an alarm rings.
#   display_lost.sh PATH_TO_TARNBELL
set -euo pipefail
E2E_TIME_LIMIT=150
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"

start_sound_server

# Whether the sink sounds within the next 9 s, listening 1.5 s at a time; on a loaded
# machine a sound may start late.
heard() {
  for _ in 1 2 3 4 5 6; do
    heard_now && return 0
  done
  return 1
}
heard_now() {
  timeout 1.5 parec --device=tarnbell_test.monitor --raw --format=s16le --rate=44100 \
    --channels=2 --latency-msec=20 >"$work/heard.raw" || true
  [ -s "$work/heard.raw" ] || return 1
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/heard.raw" -n stat 2>&1 |
    awk '/^Maximum amplitude:/ { exit !($3 > 0.1) }'
}

# An X server that the test may kill: the one the test runs on stays for the others.
# Sets x_server and DISPLAY.
start_x_server() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  x_server=$!
  helpers+=("$x_server")
  has_number() { [ -s "$work/display" ]; }
  wait_for has_number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  unset XAUTHORITY
  wait_for xdpyinfo || fail "Xvfb does not answer: $(cat "$work/xvfb.log")"
}

# The Settings menu right of "Timer": Mute, then the sounds in name order.
choose_alarm02() {
  open_menu 80
  xdotool key --repeat 3 Down
  xdotool key Return
}

# Both files, whole: settings.dat's three lines with the chosen sound, and timers.dat with
# its header and the running timer of one minute.
check_files() {
  local expected
  expected=$(printf 'SoundTurn=1\r\nAlarmWav=alarm02\r\nSizeIndex=0\r\n')
  [ "$(cat "$work/settings.dat")" = "$expected" ] ||
    fail "$1: settings.dat holds: $(od -c "$work/settings.dat" | head)"
  [ "$(sed -n 1,2p "$work/timers.dat")" = "$(printf 'TarnbellTimers=1\nSlotCount=1')" ] &&
    [ "$(wc -l <"$work/timers.dat")" = 3 ] &&
    grep -Eq '^Slot=running 0:01:00 [0-9T:.-]+Z [?]{3}$' "$work/timers.dat" ||
    fail "$1: timers.dat holds: $(cat "$work/timers.dat")"
}

# expect_clean_end CASE: the program is gone within 20 s of its display, with status 0 and
# no word from the sanitizers.
expect_clean_end() {
  gone() { ! kill -0 "$pid" 2>/dev/null; }
  if ! wait_up_to 20 gone; then
    local state
    state=$(ps -o stat=,pcpu= -p "$pid" || true)
    kill -KILL "$pid" 2>/dev/null || true
    fail "$1: the program is still running 20 s after the display went (state $state)"
  fi
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" = 0 ] || fail "$1: the program ended with status $status: $(cat "$work/stderr.log")"
  ! grep -Eq 'Sanitizer|runtime error' "$work/stderr.log" ||
    fail "$1: the sanitizers reported: $(cat "$work/stderr.log")"
}

# lose_display CASE SECONDS: plays the preview, kills the X server SECONDS after the sound
# was heard, and checks how the program ended.
lose_display() {
  rm -f "$work/settings.dat" "$work/timers.dat"
  printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
  start_x_server
  "$work/tarnbell" 2>"$work/stderr.log" &
  pid=$!
  wait_for xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' ||
    fail "$1: no window appeared"
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' | head -n 1)
  sleep 0.5
  set_one_minute 0
  click_run 0
  counting() { xdotool getwindowname "$window" | grep -Eq '^00:00:[0-5][0-9]$'; }
  wait_for counting || fail "$1: the timer did not start"
  choose_alarm02
  heard || fail "$1: the chosen sound was not heard"
  sleep "$2"

  kill "$x_server"
  wait "$x_server" 2>/dev/null || true
  expect_clean_end "$1"
  check_files "$1"
  echo "e2e: $1: the program left with status 0, both files whole"
}

# lose_compositor: on Wayland, with no pointer to choose a sound, a timer that ran out
# while the program was closed rings at the start, and Weston is killed while it sounds.
lose_compositor() {
  local case="the Wayland compositor gone while an alarm rings" deadline socket="tarnbell-$$"
  # Lone LFs, which the program reads and never writes: the file is written again.
  printf 'SoundTurn=1\nAlarmWav=alarm01\nSizeIndex=0\n' >"$work/settings.dat"
  deadline=$(date -u -d '-10 sec' +%Y-%m-%dT%H:%M:%S.000Z)
  printf 'TarnbellTimers=1\nSlotCount=1\nSlot=running 0:01:00 %s Tea\n' "$deadline" \
    >"$work/timers.dat"
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 \
    --height=1024 --shell=desktop-shell.so --no-config >"$work/weston.log" 2>&1 &
  local weston=$!
  helpers+=("$weston")
  wait_for test -S "$XDG_RUNTIME_DIR/$socket" ||
    fail "weston did not start: $(cat "$work/weston.log")"
  env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" "$work/tarnbell" \
    2>"$work/stderr.log" &
  pid=$!
  heard || fail "$case: the alarm was not heard"

  kill "$weston"
  wait "$weston" 2>/dev/null || true
  expect_clean_end "$case"
  local settings timers
  settings=$(printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n')
  timers=$(printf 'TarnbellTimers=1\nSlotCount=1\nSlot=ringing 0:01:00 %s Tea' "$deadline")
  [ "$(cat "$work/settings.dat")" = "$settings" ] ||
    fail "$case: settings.dat holds: $(od -c "$work/settings.dat" | head)"
  [ "$(cat "$work/timers.dat")" = "$timers" ] ||
    fail "$case: timers.dat holds: $(cat "$work/timers.dat")"
  echo "e2e: $case: the program left with status 0, both files whole"
}

lose_display "while the sound plays" 0
lose_display "after the sound" 3
lose_compositor
