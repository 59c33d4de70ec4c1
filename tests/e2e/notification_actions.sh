#!/usr/bin/env bash
# End-to-end: the ringing timers' notices under a real notification daemon, dunst on a
# session bus of the test's own. Four timers kept paused with two seconds left are resumed
# from the command line and ring: dunst shows four notices, each sent with the desktop
# entry's hint. Their actions are picked from dunst's menu (dunstctl context) as a user
# would, and tarnbell --list shows what each did: Restart runs Tea again for its set time,
# +1 min gives Eggs a minute, Reset stops Toast at its set time, and each notice is
# withdrawn. The menu of Bread's actions is shown by dmenu and looked at; then the notice's
# default action (dunstctl action) brings the minimized window back, Bread still ringing.
#   notification_actions.sh PATH_TO_TARNBELL
# With E2E_SHOTS=DIR the screenshot is kept there.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SoundTurn=0\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf 'TarnbellTimers=1\nSlotCount=4\n%s\n%s\n%s\n%s\n' 'Slot=paused 0:00:20 2 Tea' \
  'Slot=paused 0:00:30 2 Eggs' 'Slot=paused 0:00:40 2 Toast' 'Slot=paused 0:00:50 2 Bread' \
  >"$work/timers.dat"

start_session_bus
start_window_manager
start_notification_daemon
start_notify_monitor
start_program

list() { timeout 60 "$work/tarnbell" --list; }
# lists PATTERN: a line of --list matches it (grep -P, \t for the tabs).
lists() { list | grep -Pq -- "$1"; }
displayed() { [ "$(dunstctl count displayed)" = "$1" ]; }
closes() { [ "$(grep -c 'member=CloseNotification' "$work/notify.log")" -ge "$1" ]; }

for n in 1 2 3 4; do
  timeout 60 "$work/tarnbell" --resume "$n" || fail "tarnbell --resume $n failed"
done
ringing() { [ "$(list | grep -Pc '^\d\tringing\t')" = 4 ]; }
wait_for ringing || fail "the timers did not all ring: $(list)"
wait_for displayed 4 || fail "dunst shows $(dunstctl count displayed) notices, not 4: $(cat "$work/dunst.log")"
hints=$(grep -A1 'string "desktop-entry"' "$work/notify.log" | grep -c 'string "example.tarnbell.Tarnbell"' || true)
[ "$hints" = 4 ] || fail "$hints of the 4 notices carried the desktop entry: $(cat "$work/notify.log")"

# pick SUMMARY ACTION: picks the action from dunst's menu, whose lines read
# "#LABEL (SUMMARY) [ID,ACTION]".
pick() {
  printf '\\(%s\\) \\[[0-9]+,%s\\]$' "$1" "$2" >"$work/dunst-pick"
  dunstctl context
}
# Restart counts from the set time, +1 min from a minute: more than the set time of Eggs.
pick 'Tea: time is up' restart
wait_for lists '^1\trunning\t0:00:[0-2]\d\t0:00:20\tTea\t-$' || fail "Restart did not run Tea again: $(list)"
wait_for closes 1 || fail "the notice of Tea was not withdrawn"
pick 'Eggs: time is up' add-minute
wait_for lists '^2\trunning\t0:(01:00|00:(3[1-9]|[45]\d))\t0:00:30\tEggs\t-$' || fail "+1 min did not give Eggs a minute: $(list)"
wait_for closes 2 || fail "the notice of Eggs was not withdrawn"
pick 'Toast: time is up' reset
wait_for lists '^3\tstopped\t0:00:40\t0:00:40\tToast\t-$' || fail "Reset did not stop Toast: $(list)"
wait_for closes 3 || fail "the notice of Toast was not withdrawn"
wait_for displayed 1 || fail "dunst still shows $(dunstctl count displayed) notices"

# Bread's notice and its actions as dunst shows them, with dmenu as its menu.
rm "$work/dunst-pick"
dunstctl context
menu_up() { xdotool search --onlyvisible --class dmenu; }
wait_for menu_up || fail "dunst's menu of actions did not show"
sleep 0.5 # drawn a moment after it maps
import -window root -crop 560x250+0+0 "$work/notification-actions.png"
[ -z "${E2E_SHOTS:-}" ] || cp "$work/notification-actions.png" "$E2E_SHOTS/"
xdotool key Escape
menu_gone() { ! menu_up; }
wait_for menu_gone || fail "dunst's menu did not close"

xdotool windowminimize --sync "$window"
dunstctl action 0
shown() { xdotool search --onlyvisible --pid "$pid" --name '^Tarnbell$' | grep -q .; }
wait_for shown || fail "the notice's default action did not bring the window back"
lists '^4\tringing\t' || fail "the default action changed Bread: $(list)"
echo "e2e: dunst showed 4 notices with the desktop entry; Restart, +1 min and Reset did as" \
  "they say and withdrew their notices; the default action brought the window back"
