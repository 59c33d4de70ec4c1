#!/usr/bin/env bash
# End-to-end: timers outlive the program. Under Xvfb with openbox, at the smallest size,
# sets two timers by their hands (5 and 10 minutes) with the notes "Tea" and "Eggs", runs
# the first, and kills the program with SIGKILL. A new start shows both timers again and
# the title within 2 s of the time left while it was read. Then SIGTERM ends it with status 0, writing
# settings.dat and timers.dat, and the next start still counts the timer down.
#   keep_timers.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
start_window_manager
start_program

# The client area lies below the menu bar and is 382 high, or 439 with the banner.
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
menu=$((height - 382))
[ "$menu" -gt 45 ] && menu=$((height - 439))
[ "$menu" -ge 10 ] && [ "$menu" -le 45 ] || fail "cannot place the menu bar in a window $height high"

# At the smallest size slot k's clock is 172 wide at x = 15 + 187 k, y = 15, its text
# panel 15 below it: the Run button's centre at (86, 80) in the panel, the note's at (86, 149).
set_hand() { # slot, x and y of the minute 50 pixels out from the centre
  local cx=$((15 + 187 * $1 + 86)) cy=$((menu + 15 + 86))
  xdotool mousemove --window "$window" $((cx + 5)) $((cy - 47))
  xdotool mousemove --window "$window" $((cx + 5)) $((cy - 50))
  xdotool mousedown 1
  xdotool mousemove --window "$window" $((cx + 6)) $((cy - 50))
  xdotool mousemove --window "$window" $((cx + $2)) $((cy - $3))
  xdotool mouseup 1
}
panel_click() { # slot, y in the panel
  xdotool mousemove --window "$window" $((15 + 187 * $1 + 86)) $((menu + 202 + $2)) click 1
}
dialogs() { [ "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' | wc -l)" = "$1" ]; }
# The window manager gives the new dialog the focus; typing goes where the focus is.
dialog_active() {
  local active
  active=$(xdotool getactivewindow) && [ "$active" != "$window" ] &&
    xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' | grep -qx "$active"
}
write_note() { # slot, text
  panel_click "$1" 149
  wait_for dialogs 2 || fail "the note dialog did not open"
  wait_for dialog_active || fail "the note dialog did not take the focus"
  xdotool type --delay 40 "$2"
  xdotool key Return
  wait_for dialogs 1 || fail "the note dialog did not close"
}
window_width() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p'; }

set_hand 0 25 43 # 5 minutes: 30 degrees
xdotool key --window "$window" ctrl+a
two_wide() { [ "$(window_width)" = 390 ]; }
wait_for two_wide || fail "Ctrl+A did not add the second timer"
set_hand 1 43 25 # 10 minutes: 60 degrees
write_note 0 Tea
write_note 1 Eggs
panel_click 0 80
counting() { xdotool getwindowname "$window" | grep -Eq '^00:04:[0-5][0-9]$'; }
wait_for counting || fail "the title shows '$(xdotool getwindowname "$window")', not 5 minutes running down"

kept() {
  grep -Eq '^Slot=running 0:05:00 [0-9T:.-]+Z Tea$' "$work/timers.dat" &&
    grep -q '^Slot=stopped 0:10:00 - Eggs$' "$work/timers.dat"
}
wait_for kept || fail "timers.dat holds: $(cat "$work/timers.dat")"
before=$(cat "$work/timers.dat")
echo "$before" >"$work/before.dat"
deadline_ms() { date -d "$(sed -n 's/^Slot=running [^ ]* \([^ ]*Z\) .*$/\1/p' "$1")" +%s%3N; }
deadline=$(deadline_ms "$work/before.dat")

# Both restarts must come back with the same timers, the title near the time left.
check_restored() {
  start_program '^[0-9]{2}:[0-9]{2}:[0-9]{2}$' # the title shows the time left at once
  two_wide || fail "the window is $(window_width) wide after the restart, not two timers' 390"
  local before after shown
  counts() { title_seconds >/dev/null; }
  wait_for counts || fail "the title reads '$(xdotool getwindowname "$window")' after the restart"
  # The seconds left from before the title was read to after it, however long that took.
  before=$(((deadline - $(date +%s%3N)) / 1000))
  shown=$(title_seconds)
  after=$(((deadline - $(date +%s%3N)) / 1000))
  [ "$shown" -le $((before + 2)) ] && [ "$shown" -ge $((after - 2)) ] ||
    fail "the title shows $shown s left, expected $after to $before s"
  echo "e2e: restarted: the title shows $shown s left, expected $after to $before s"
}

kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
check_restored

rm "$work/timers.dat"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "SIGTERM ended the program with status $status"
expected=$(printf 'SoundTurn=0\r\nAlarmWav=\r\nSizeIndex=0\r\n')
[ "$(cat "$work/settings.dat")" = "$expected" ] || fail "settings.dat holds: $(od -c "$work/settings.dat" | head)"
# The same timers, the deadline kept within a second.
without_deadline() { sed 's/ [0-9T:.-]*Z / DEADLINE /'; }
[ "$(without_deadline <"$work/timers.dat")" = "$(echo "$before" | without_deadline)" ] ||
  fail "timers.dat after SIGTERM holds: $(cat "$work/timers.dat"), before the kill: $before"
drift=$(($(deadline_ms "$work/timers.dat") - deadline))
[ "${drift#-}" -le 1000 ] || fail "the deadline moved by $drift ms"

check_restored
kill -TERM "$pid"
wait "$pid" || fail "the second SIGTERM ended the program with an error"
pid=""
echo "e2e: two timers and their notes survived SIGKILL and SIGTERM"
