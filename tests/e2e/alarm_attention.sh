#!/usr/bin/env bash
# End-to-end: the alarm asks for attention without taking the keyboard. Under Xvfb with
# openbox, a timer kept paused by the last run (timers.dat) with 20 seconds left runs on in
# a minimised window while another program's window (xmessage) is active. When the timer
# rings the window comes back: mapped, above the other window in the stacking order and
# marked urgent, while the other window stays the active one, also after the ten-second
# return has fired again.
#   alarm_attention.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SoundTurn=0\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'TarnbellTimers=1\nSlotCount=1\nSlot=paused 0:01:00 20 ???\n' >"$work/timers.dat"

start_helper openbox --sm-disable
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for wm_ready || fail "openbox did not start"

start_program
click_run 0 # runs on
counting() { xdotool getwindowname "$window" | grep -Eq '^00:00:[0-5][0-9]$'; }
wait_for counting || fail "the timer did not run on: the title is '$(xdotool getwindowname "$window")'"

xdotool windowminimize --sync "$window"
# xmessage sets no process id on its window: it is found by its own title.
start_helper xmessage -title "another program" -geometry 400x200+100+100 "typing here"
wait_for xdotool search --onlyvisible --name '^another program$' || fail "xmessage did not appear"
other=$(xdotool search --onlyvisible --name '^another program$' | head -n 1)
xdotool windowactivate --sync "$other"

active() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//')"; }
mapped() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }
# The client list runs from the bottom of the stack to the top.
stack_position() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' |
    while read -r id; do printf '%d\n' "$id"; done | grep -nx "$1" | cut -d: -f1
}
# Qt marks a window that wants attention with the EWMH state, which the window manager
# shows as an urgent window.
urgent() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }

[ "$(active)" = "$other" ] || fail "xmessage is not the active window"
mapped && fail "the window is not minimised"

wait_up_to 70 mapped || fail "the window did not come back when the timer rang"
[ "$(xdotool getwindowname "$window")" = Tarnbell ] || fail "the window came back before the timer rang"
[ "$(active)" = "$other" ] || fail "the ringing timer took the focus"

# The return fires again ten seconds after the first.
sleep 10.5
[ "$(active)" = "$other" ] || fail "the ringing timer took the focus at the ten-second return"
mapped || fail "the window is not mapped"
above=$(stack_position "$window")
below=$(stack_position "$other")
[ -n "$above" ] && [ -n "$below" ] && [ "$above" -gt "$below" ] ||
  fail "the window is not above xmessage: positions $above and $below"
urgent || fail "the window does not ask for attention: $(xprop -id "$window" _NET_WM_STATE)"

echo "e2e: the window came back above xmessage, urgent, and xmessage kept the focus"
