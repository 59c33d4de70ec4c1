#!/usr/bin/env bash
# End-to-end: the title is sent once a second and only as it changes. Under Xvfb with
# openbox, two timers restored from timers.dat count down an hour and half an hour; for
# five seconds xprop watches the main window's WM_NAME and _NET_WM_NAME. The shown name,
# _NET_WM_NAME, changes once a second, each time to a second further down of the shorter
# timer, never twice to one value; WM_NAME, which a window manager reads as well and
# redraws the title for, holds the program's name from the first tick on and is not
# written again while the timers count.
#   title_once.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
deadline() { date -u -d "+$1 seconds" +%Y-%m-%dT%H:%M:%S.000Z; }
printf 'TarnbellTimers=1\nSlotCount=2\nSlot=running 1:00:00 %s\nSlot=running 0:30:00 %s\n' \
  "$(deadline 3600)" "$(deadline 1800)" >"$work/timers.dat"
start_window_manager
start_program '^00:'
wm_name() { xprop -id "$window" WM_NAME; }
own_name() { [ "$(wm_name)" = 'WM_NAME(STRING) = "Tarnbell"' ]; }
wait_for own_name || fail "WM_NAME reads '$(wm_name)' while the timers count, not the program's name"

timeout 5 xprop -spy -id "$window" WM_NAME _NET_WM_NAME >"$work/names.log" || true
# The first two lines are xprop's reading of the properties as they stood.
tail -n +3 "$work/names.log" >"$work/changes.log"
wm_names=$(grep -c '^WM_NAME' "$work/changes.log" || true)
[ "$wm_names" = 0 ] || fail "WM_NAME was written $wm_names times in 5 s: $(cat "$work/changes.log")"
mapfile -t shown < <(sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p' "$work/changes.log")
if [ "${#shown[@]}" -lt 3 ] || [ "${#shown[@]}" -gt 6 ]; then
  fail "the shown name changed ${#shown[@]} times in 5 s, not once a second: $(cat "$work/names.log")"
fi
seconds() { [[ "$1" =~ ^00:([0-9]{2}):([0-9]{2})$ ]] && echo $((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]})); }
previous=""
for name in "${shown[@]}"; do
  now=$(seconds "$name") || fail "the shown name '$name' is not the time left"
  [ "$now" -le 1800 ] || fail "the shown name '$name' is not the shorter timer's"
  # A tick late on a loaded machine may take two seconds at once, never none.
  [ -z "$previous" ] || [ "$now" -lt "$previous" ] ||
    fail "the shown name went from $previous to $now seconds: $(cat "$work/names.log")"
  previous=$now
done
