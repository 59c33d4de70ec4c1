#!/usr/bin/env bash
# End-to-end: the panel icon under a real panel. xfce4-panel with its status tray (a
# StatusNotifierItem host and watcher) runs on a session bus of the test's own, beside
# dunst, a real notification daemon, and a PulseAudio server on a null sink. The program,
# its icon on in panel.dat, registers its item there, and the item's tooltip reads back over
# D-Bus with every timer's time and note. Closed while a timer counts, the window goes to
# the panel and the program runs on; the alarm rings there: it is heard on the sink, dunst
# shows its notice, the window comes back and the tooltip says it rings. The icon and its
# menu are looked at under the panel; Exit in that menu ends the program.
#   panel_icon.sh PATH_TO_TARNBELL
# With E2E_SHOTS=DIR the screenshots are kept there.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"
# A sanitizer build records whole stacks, through Qt's libraries too, so that the one leak of
# Qt's tray icon is known by its frames (lsan.supp).
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"
printf 'SoundTurn=1\r\nAlarmWav=alarm01\r\nSizeIndex=0\r\n' >"$work/settings.dat"
printf '1\n' >"$work/panel.dat"
printf 'TarnbellTimers=1\nSlotCount=2\nSlot=paused 0:00:06 6 Eggs\nSlot=paused 0:25:00 1499 Tea & milk\n' \
  >"$work/timers.dat"

# One panel along the top with the status tray alone. xfconfd, which reads it, is started
# by the bus with the bus's environment: the configuration comes first.
export XDG_CONFIG_HOME="$work/config"
channels="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$channels"
cat >"$channels/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
start_session_bus
start_sound_server
start_notification_daemon
start_notify_monitor

start_window_manager
start_helper xfce4-panel >"$work/panel.log" 2>&1
watcher() { # PROPERTY: the watcher's property, as gdbus prints it
  gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
    -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher "$1"
}
host_up() { [ "$(watcher IsStatusNotifierHostRegistered)" = "(<true>,)" ]; }
wait_for host_up || fail "the panel's status tray did not start: $(cat "$work/panel.log")"

start_program
registered() { watcher RegisteredStatusNotifierItems | grep -q StatusNotifierItem; }
wait_for registered || fail "the item did not register: $(watcher RegisteredStatusNotifierItems)"
# "(<[':1.9/StatusNotifierItem']>,)": the item's bus name and path.
item=$(watcher RegisteredStatusNotifierItems | sed -n "s|.*'\([^/']*\)\(/[^']*\)'.*|\1 \2|p")
read -r item_name item_path <<<"$item"
tooltip() {
  gdbus call --session -d "$item_name" -o "$item_path" \
    -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem ToolTip
}
says() { tooltip | grep -qF "$1"; }
expected='Tarnbell\n1: 0:01 left, paused - Eggs\n2: 0:25 left, paused - Tea & milk'
wait_for says "$expected" || fail "the tooltip reads $(tooltip)"

# Whether 1.5 s of the sink hold the alarm.
heard() { record sink 1.5 && awk -v p="$(peak sink)" 'BEGIN { exit !(p > 0.1) }'; }
# The top left of the screen: the panel, the icon at its left end, and what opens below it.
shoot() {
  import -window root -crop 360x240+0+0 "$work/$1.png"
  [ -z "${E2E_SHOTS:-}" ] || cp "$work/$1.png" "$E2E_SHOTS/"
}

click_run 0 # resumes: six seconds to the alarm
wait_for says '1: 0:01 left - Eggs' || fail "the tooltip after Run reads $(tooltip)"
wmctrl -i -c "$window"
hidden() { [ "$(xdotool search --all --onlyvisible --pid "$pid" --name '.' | wc -l)" -eq 0 ]; }
wait_for hidden || fail "closing the window did not hide it to the panel"
kill -0 "$pid" || fail "the program ended when its window was closed"

shoot panel-icon

wait_for says '1: ringing - Eggs' || fail "the tooltip while it rings reads $(tooltip)"
wait_up_to 30 heard || fail "the alarm was not heard with the window in the panel"
notified() { [ "$(dunstctl count displayed)" = 1 ] && grep -q 'string "Eggs: time is up"' "$work/notify.log"; }
wait_for notified || fail "dunst shows no notice of the alarm: $(dunstctl count displayed) shown"
back() { xdotool search --all --onlyvisible --pid "$pid" --name 'Tarnbell' | grep -q .; }
wait_for back || fail "the alarm did not bring the window back from the panel"

# The icon's menu at the panel's left end, a window of the panel's; its last item, Exit,
# ends the program.
all_windows() { xdotool search --all --onlyvisible --name '' 2>/dev/null | wc -l; }
before=$(all_windows)
xdotool mousemove 12 14 click 3
menu_shown() { [ "$(all_windows)" -gt "$before" ]; }
wait_for menu_shown || fail "the icon's menu did not open"
# The menu takes the keyboard a moment after it shows; Up from no item is the last one.
sleep 1
shoot panel-menu
xdotool key Up
sleep 0.5
xdotool key Return
gone() { ! kill -0 "$pid" 2>/dev/null; }
wait_for gone || fail "Exit in the icon's menu did not end the program"
wait "$pid" || fail "the program ended with an error"
pid=""
echo "e2e: registered as $item_name$item_path; hidden to the panel, rang there (heard, notified)," \
  "back when the alarm rang, ended by Exit"
