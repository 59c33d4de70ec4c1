#!/usr/bin/env bash
# End-to-end: the times a user runs outlive the program. Under Xvfb with openbox, 25 min
# "Pomodoro" and then 4 s "Tea" are started from the command line; the second rings and is
# reset, and the program is closed: recent.dat holds both, newest first. Started again, the
# timer's context menu (a right click on its digits) offers them before the presets, and
# the Pomodoro chosen from it runs with its note. Ctrl+T on the paused timer lists them in the
# time entry, where Enter on "4 sec - Tea" sets that time and note. With TARNBELL_SHOTS
# set, screenshots of the ringing timer's menu, the menu with recent times and the entry
# are kept in that directory.
#   recent_times.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
start_window_manager
start_program

title() { xdotool getwindowname "$window"; }
active() { [ "$(xdotool getactivewindow)" = "$window" ]; }
list_line() { timeout 60 "$work/tarnbell" --list | head -n 1; }
rang() { [ "$(title)" = Tarnbell ] && list_line | grep -q ringing; }

# The program's windows with their menus, cropped from the screen as NAME.png in
# TARNBELL_SHOTS.
shot() {
  [ -n "${TARNBELL_SHOTS:-}" ] || return 0
  local left=100000 top=100000 right=0 bottom=0 id X Y WIDTH HEIGHT
  for id in $(xdotool search --all --onlyvisible --pid "$pid"); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    ((X < left)) && left=$X
    ((Y < top)) && top=$Y
    ((X + WIDTH > right)) && right=$((X + WIDTH))
    ((Y + HEIGHT > bottom)) && bottom=$((Y + HEIGHT))
  done
  # The window manager's frame and title lie above and around the client area.
  left=$((left > 8 ? left - 8 : 0))
  top=$((top > 40 ? top - 40 : 0))
  import -window root -crop "$((right + 8 - left))x$((bottom + 8 - top))+$left+$top" \
    "$TARNBELL_SHOTS/$1.png"
}

# Opens the first timer's context menu with a right click at the right end of its digits, which
# lie 15 below the 172-pixel clock, and waits until it shows. Keys then go to the menu.
open_timer_menu() {
  local before menu
  before=$(visible_windows)
  menu=$(menu_bar_height)
  xdotool mousemove --window "$window" $((15 + 165)) $((menu + 15 + 172 + 15 + 20)) click 3
  menu_shown() { [ "$(visible_windows)" -gt "$before" ]; }
  wait_for menu_shown || fail "a right click on the digits opened no context menu"
  sleep 0.5 # drawn
}

timeout 60 "$work/tarnbell" 25m Pomodoro
timeout 60 "$work/tarnbell" --reset 1
# Clear, the menu's fifth enabled item (after Run, Restart, Repeat, Set Time…), leaves
# 0:00, so that the next start takes it.
open_timer_menu
xdotool key Down Down Down Down Down Return
free() { list_line | grep -Pq '^1\tstopped\t0:00:00\t'; }
wait_for free || fail "Home did not clear the first timer: $(list_line)"
timeout 60 "$work/tarnbell" 4s Tea
wait_for rang || fail "the four seconds did not ring: $(list_line)"

open_timer_menu
shot ringing-menu
xdotool key Escape
timeout 60 "$work/tarnbell" --reset 1
reset() { list_line | grep -Pq '^1\tstopped\t0:00:04\t0:00:04\tTea\t-$'; }
wait_for reset || fail "the ringing timer was not reset: $(list_line)"
exit_through_menu

expected=$'TarnbellRecent=1\nTime=0:00:04 Tea\nTime=0:25:00 Pomodoro'
[ "$(cat "$work/recent.dat")" = "$expected" ] || fail "recent.dat holds: $(cat "$work/recent.dat")"

start_program
xdotool windowactivate "$window"
wait_for active || fail "the window did not become active after the restart"
open_timer_menu
shot context-menu
# Down runs over the enabled items: Run, Restart, Repeat, Set Time…, Clear, Note…, the
# recent "4 sec – Tea", then "25 min – Pomodoro".
xdotool key Down Down Down Down Down Down Down Down Return
pomodoro() { title | grep -Eq '^00:2[45]:[0-9]{2}$' && list_line | grep -Pq '\tPomodoro\t-$'; }
wait_for pomodoro || fail "the Pomodoro chosen from the menu did not run: $(title), $(list_line)"
newest=$'TarnbellRecent=1\nTime=0:25:00 Pomodoro\nTime=0:00:04 Tea'
rewritten() { [ "$(cat "$work/recent.dat")" = "$newest" ]; }
wait_for rewritten || fail "recent.dat after the choice holds: $(cat "$work/recent.dat")"

timeout 60 "$work/tarnbell" --pause 1 # a paused timer takes a new time
paused() { list_line | grep -q paused; }
wait_for paused || fail "Space did not pause the timer: $(list_line)"
xdotool key ctrl+t
entry_active() { [ "$(xdotool getactivewindow getwindowname)" = "Set Time" ]; }
wait_for entry_active || fail "Ctrl+T opened no time entry"
sleep 0.5 # drawn
shot time-entry
# Tab takes the list to its first time; Down goes on to the second.
xdotool key Tab Down Return
tea() { list_line | grep -Pq '^1\tstopped\t0:00:04\t0:00:04\tTea\t-$'; }
wait_for tea || fail "Enter on the entry's second time did not set it: $(list_line)"
echo "e2e: recent times came back after a restart, ran from the menu and set from the entry"
