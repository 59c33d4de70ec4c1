#!/usr/bin/env bash
# End-to-end: what a screen reader hears of the timers over the real AT-SPI bus. Under Xvfb
# with a private session bus, at-spi-bus-launcher starts the accessibility bus and its
# registry; the program runs with Qt's bridge always on, five timers kept by the last run
# (stopped, two paused, one about to ring, one of 3 s that repeats), and screen_reader.py
# reads them with pyatspi: the faces, digits, buttons and notes by role and name, the faces'
# descriptions in each state, the time told at whole minutes and tens of seconds rather
# than every second, the alarm's notification shown once, and each round of the repeating
# timer told with its number as it begins.
#   screen_reader.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SoundTurn=0\r\nSizeIndex=0\r\n' >"$work/settings.dat"
cat >"$work/timers.dat" <<'TIMERS'
TarnbellTimers=2
SlotCount=5
Slot=stopped 0:05:00 - - Tea
Slot=paused 0:25:00 65 - Soup
Slot=paused 0:05:00 180 - ???
Slot=paused 0:01:00 12 - Eggs
Slot=stopped 0:00:03 - round1 Laps
TIMERS

start_session_bus
# The launcher is what a desktop session starts: it runs the accessibility bus, on which
# the registry is started as the first client asks for it.
start_helper /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1
a11y_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    grep -q 'unix:'
}
wait_for a11y_bus || fail "at-spi-bus-launcher gave no accessibility bus"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
/usr/bin/python3 "$e2e_dir/screen_reader.py" "$pid" || fail "the screen reader heard it wrong (above)"
