# Shared by the end-to-end scripts, which source it with the script's own arguments:
# runs the script again on an Xvfb display of its own (own_display.sh, with an overall
# time limit, E2E_TIME_LIMIT seconds or 240), makes a temporary program directory that
# is removed at the end, stops the helper programs it started, and offers fail, wait_for
# and the steps that set and run a timer.
#   source "$(dirname "$0")/common.sh" "$0" "$@"
# A loaded machine can be many times slower than an idle one: every step waits for what it
# needs, with limits far above what it takes, and the overall limit only ends a hang.
if [ -z "${TARNBELL_E2E_IN_XVFB:-}" ]; then
  export TARNBELL_E2E_IN_XVFB=1
  exec timeout "${E2E_TIME_LIMIT:-240}" "$(dirname "$1")/own_display.sh" "$@"
fi

e2e_dir=$(cd "$(dirname "$1")" && pwd)
# A sanitizer build reports leaks at exit; those of system libraries are not ours.
export LSAN_OPTIONS="suppressions=$e2e_dir/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The program runs from a copy here: settings.dat lies beside the executable, and
# nothing may land in the build or source tree.
work=$(mktemp -d)
pid=""
helpers=()
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    # A program that hangs does not answer SIGTERM; it must not outlive the test.
    program_gone() { ! kill -0 "$pid" 2>/dev/null; }
    wait_up_to 10 program_gone || kill -KILL "$pid" 2>/dev/null || true
  fi
  # Last started, first stopped: a helper may be a client of an earlier one.
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do
    kill "${helpers[i]}" 2>/dev/null || true
    wait "${helpers[i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# The program speaks English unless a test asks for another language.
export LANGUAGE=en
# No session bus unless a test starts one: nothing reaches the desktop's, and nothing
# starts a bus of its own on the X display.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

# Starts a helper program in the background; it is stopped by its process id at the end.
start_helper() {
  "$@" &
  helpers+=($!)
}

fail() {
  echo "e2e: $*" >&2
  exit 1
}

# A private D-Bus session bus of the test's own, its socket and log in the temporary
# directory; sets DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/session-bus"
  start_helper dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" 2>"$work/bus.log"
  bus_up() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId; }
  wait_for bus_up || fail "the private session bus did not start: $(cat "$work/bus.log")"
}

# start_signal_monitor INTERFACE: dbus-monitor writes the signals of INTERFACE on the
# session bus to monitor.log. It also hears the test's own probe, so that it is known to
# listen before the function returns.
start_signal_monitor() {
  start_helper dbus-monitor --session "type='signal',interface='$1'" \
    "type='signal',interface='example.test.Probe'" >"$work/monitor.log"
  probe_heard() {
    dbus-send --session --type=signal / example.test.Probe.Ping
    grep -q 'member=Ping' "$work/monitor.log"
  }
  wait_for probe_heard || fail "dbus-monitor does not listen"
}

# A PulseAudio server of the test's own on a null sink "tarnbell_test", its socket, state
# and log in the temporary directory; sets PULSE_SERVER. A stream of silence keeps the sink
# running, so its monitor delivers every moment and not only those when something plays.
start_sound_server() {
  mkdir -m 700 "$work/pulse-home"
  HOME="$work/pulse-home" start_helper pulseaudio --daemonize=no --use-pid-file=no --system=no \
    --exit-idle-time=-1 -n --log-target="file:$work/pulse.log" \
    --load="module-native-protocol-unix socket=$work/pulse-socket auth-anonymous=1" \
    --load="module-null-sink sink_name=tarnbell_test"
  export PULSE_SERVER="unix:$work/pulse-socket"
  wait_for pactl info || fail "the sound server did not start: $(cat "$work/pulse.log")"
  start_helper pacat --latency-msec=50 /dev/zero
}

# record NAME SECONDS: records that much of the sink into NAME.raw, from when the recorder
# is connected however long that takes (44100 frames a second, 4 bytes each).
record() {
  local bytes
  bytes=$(awk -v s="$2" 'BEGIN { printf "%d", s * 44100 * 4 }')
  { timeout 60 parec --device=tarnbell_test.monitor --raw --format=s16le --rate=44100 \
    --channels=2 --latency-msec=20 2>/dev/null || true; } | head -c "$bytes" >"$work/$1.raw"
}

# sink_stat NAME WHAT [START LENGTH]: a figure sox gives of a recording, or of a stretch of
# it in seconds ("RMS", "Maximum"), from 0 to 1; 0 when the sink sent nothing.
sink_stat() {
  if [ -s "$work/$1.raw" ]; then
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/$1.raw" -n ${3:+trim "$3" "$4"} stat 2>&1 |
      sed -n "s/^$2 *amplitude: *//p"
  else
    echo 0
  fi
}

# The loudest sample of a recording.
peak() { sink_stat "$1" Maximum; }

# Waits up to 60 s for a command to succeed.
wait_for() {
  wait_up_to 60 "$@"
}

# Waits up to SECONDS (whole seconds, by the clock: a slow try does not stretch the limit)
# for a command to succeed, trying every tenth of a second: wait_up_to SECONDS COMMAND...
wait_up_to() {
  local end=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "${EPOCHREALTIME/./}" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Starts openbox, for tests where a window manager matters, and waits until it manages.
start_window_manager() {
  start_helper env HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1
  wait_for wmctrl -m || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Seconds the title HH:MM:SS stands for.
title_seconds() {
  local title
  title=$(xdotool getwindowname "$window")
  [[ "$title" =~ ^([0-9]{2}):([0-9]{2}):([0-9]{2})$ ]] || return 1
  echo $((10#${BASH_REMATCH[1]} * 3600 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]}))
}

# The first window of the program on the screen whose title (the name the window manager
# shows, _NET_WM_NAME, as getwindowname reads it) matches the pattern: search --name reads
# only WM_NAME, which keeps the program's name while the title shows the time.
window_titled() {
  local candidate
  for candidate in $(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null); do
    if xdotool getwindowname "$candidate" 2>/dev/null | grep -Eq -- "$1"; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

# Starts the copied program and sets window to its main window, found by its title
# (a pattern, "Tarnbell" unless given).
start_program() {
  local title=${1:-^Tarnbell\$}
  "$work/tarnbell" &
  pid=$!
  wait_for window_titled "$title" || fail "no window appeared"
  window=$(window_titled "$title")
  xdotool windowfocus --sync "$window"
}

# The program's windows on the screen, menus included.
visible_windows() {
  xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | wc -l
}

# Opens the menu whose title lies X pixels into the menu bar and waits until it shows. From
# then on the program gives every key to the menu: keys for it go to the focused window.
open_menu() {
  local before
  before=$(visible_windows)
  xdotool mousemove --window "$window" "$1" 8 click 1
  menu_shown() { [ "$(visible_windows)" -gt "$before" ]; }
  wait_for menu_shown || fail "the menu at $1 pixels did not open"
}

# Timer > Exit: opens the menu at its title, goes up to its last item and presses it,
# then waits for the program to end well.
exit_through_menu() {
  open_menu 12
  xdotool key Up Return
  gone() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for gone || fail "the window did not close through Timer > Exit"
  wait "$pid" || fail "the program ended with an error"
  pid=""
}

# The height of the menu bar above the client area, which is 382 high at the smallest
# size, or 439 with the banner.
menu_bar_height() {
  local height menu
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  menu=$((height - 382))
  [ "$menu" -gt 45 ] && menu=$((height - 439))
  [ "$menu" -ge 10 ] && [ "$menu" -le 45 ] || fail "cannot place the menu bar in a window $height high"
  echo "$menu"
}

# Drags the hand of timer SLOT (0..4) to one minute, at the smallest size: the timers
# stand 188 pixels apart, the first clock's centre is at (15 + 86, 15 + 86) of the client
# area, and one minute is 6 degrees clockwise from twelve, here 50 pixels out.
set_one_minute() {
  local menu x y
  menu=$(menu_bar_height)
  x=$((15 + 188 * $1 + 86 + 5))
  y=$((menu + 15 + 86 - 50))
  xdotool mousemove --window "$window" "$x" $((y + 3))
  xdotool mousemove --window "$window" "$x" "$y"
  xdotool mousedown 1
  xdotool mousemove --window "$window" $((x + 1)) "$y"
  xdotool mouseup 1
}

# Clicks the Run button of timer SLOT: the text panel starts 15 below the clock; the
# button is 80 x 32 at (46, 64) inside it.
click_run() {
  local menu
  menu=$(menu_bar_height)
  xdotool mousemove --window "$window" $((15 + 188 * $1 + 46 + 40)) $((menu + 15 + 172 + 15 + 64 + 16)) click 1
}

# dunst, a real notification daemon, on the private session bus (start_session_bus first),
# its notices at the top left. Its menu of a notice's actions goes to a menu program of the
# test's own: while $work/dunst-pick holds a pattern (grep -E) it picks the first line that
# matches, as a user would; without one, dmenu shows the menu on the screen, above the
# notices.
start_notification_daemon() {
  cat >"$work/dunst-menu" <<MENU
#!/bin/sh
if [ -s "$work/dunst-pick" ]; then
  lines=\$(cat)
  printf '%s\n' "\$lines" | grep -E -m 1 -- "\$(cat "$work/dunst-pick")"
else
  exec dmenu -l 6 -fn "Liberation Sans-12" -p Actions
fi
MENU
  chmod +x "$work/dunst-menu"
  cat >"$work/dunstrc" <<CONFIG
[global]
    dmenu = $work/dunst-menu
    font = Liberation Sans 12
    origin = top-left
    offset = 10x170
    width = 460
CONFIG
  start_helper dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1
  dunst_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.freedesktop.Notifications | grep -q 'boolean true'
  }
  wait_for dunst_up || fail "dunst did not start: $(cat "$work/dunst.log")"
}

# start_notify_monitor: dbus-monitor writes the calls to the notification service to
# notify.log, and listens before the function returns.
start_notify_monitor() {
  start_helper dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
    >"$work/notify.log"
  notify_probe_heard() {
    dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
      org.freedesktop.Notifications.GetServerInformation
    grep -q 'member=GetServerInformation' "$work/notify.log"
  }
  wait_for notify_probe_heard || fail "dbus-monitor does not listen to the notification service"
}
