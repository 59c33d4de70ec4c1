#!/usr/bin/env bash
# End-to-end in another language, under Xvfb with a private session bus and dunst: the
# program started with LANGUAGE=LANGUAGES speaks the first of them it is translated into.
# The Timer menu opens, and its shortcut KEY, which the language gives "Add", adds a timer;
# a timer started from the command line rings, and the notification dunst shows comes in
# that language (SUMMARY, and a body that begins with BODY). Screenshots of the open menu
# and of the notification are kept in E2E_SCREENSHOTS, when it names a folder.
#   language.sh PATH_TO_TARNBELL LANGUAGES KEY SUMMARY BODY
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"
languages=$2 key=$3 summary=$4 body=$5

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
start_session_bus
start_helper dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$work/notify.log"
cat >"$work/dunstrc" <<'END'
[global]
font = Liberation Sans 11
width = 420
origin = top-right
offset = 20x20
frame_width = 2
[urgency_critical]
background = "#ffffff"
foreground = "#202020"
frame_color = "#c03020"
timeout = 0
END
start_helper dunst -config "$work/dunstrc"
dunst_up() { dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
  /org/freedesktop/Notifications org.freedesktop.Notifications.GetServerInformation; }
wait_for dunst_up || fail "dunst did not start"

export LANGUAGE=$languages
start_window_manager
start_program
width() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p'; }
before=$(width)
open_menu 12
[ -z "${E2E_SCREENSHOTS:-}" ] || import -window root "$E2E_SCREENSHOTS/menu-${languages//:/-}.png"
xdotool key "$key"
grown() { [ "$(width)" != "$before" ]; }
wait_for grown || fail "the Timer menu's key $key added no timer"

"$work/tarnbell" --start 2s || fail "the running copy refused --start 2s"
notified() { grep -qF "string \"$summary\"" "$work/notify.log"; }
wait_for notified || fail "no notification \"$summary\" came: $(grep string "$work/notify.log" | head -n 3)"
grep -qF "string \"$body" "$work/notify.log" ||
  fail "the notification's body does not begin \"$body\": $(grep string "$work/notify.log" | sed -n 4p)"
shown() { [ "$(dunstctl count displayed)" -ge 1 ]; }
wait_for shown || fail "dunst shows no notification"
if [ -n "${E2E_SCREENSHOTS:-}" ]; then
  sleep 1 # dunst has drawn it
  import -window root "$E2E_SCREENSHOTS/notification-${languages//:/-}.png"
fi
exit_through_menu
echo "e2e: in $languages the notification said \"$summary\", and $key in the Timer menu added a timer"
