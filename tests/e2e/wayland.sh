#!/usr/bin/env bash
# End-to-end on Wayland: starts a headless Weston, runs the program as a native Wayland
# client (no X server in reach) and checks from the client's protocol log that it made
# its top-level window with the title "Tarnbell" and the application id, and drew into it.
# The headless compositor has no pointer to press the close box with, so the program is
# then ended by SIGTERM, as a session ends it: it must go at once, without a protocol error
# or a crash, and leave the compositor running.
#   wayland.sh PATH_TO_TARNBELL
set -euo pipefail

source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
cp "$(dirname "$1")"/*.wav "$work/"

socket="tarnbell-$$"
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 \
  --height=1024 --shell=desktop-shell.so --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
stop_weston() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
}
trap 'stop_weston; cleanup' EXIT
wait_for test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(cat "$work/weston.log")"

env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
  "$work/tarnbell" 2>"$work/client.log" &
pid=$!
log_has() { grep -q "$1" "$work/client.log"; }
drawn() {
  # A buffer attached and committed after the window was configured: the window is shown.
  awk '/xdg_surface@[0-9]+\.configure/ {c=1} c && /wl_surface@[0-9]+\.attach\(wl_buffer@/ {a=1}
       a && /wl_surface@[0-9]+\.commit\(\)/ {found=1} END {exit !found}' "$work/client.log"
}
wait_for drawn || fail "the window was never drawn; the client said: $(tail -n 20 "$work/client.log")"
log_has 'xdg_toplevel@[0-9]*\.set_title("Tarnbell")' || fail "no top-level window titled Tarnbell"
log_has 'xdg_toplevel@[0-9]*\.set_app_id("example.tarnbell.Tarnbell")' ||
  fail "the window does not carry the application id"
log_has 'xcb\|XOpenDisplay' && fail "the program reached for X11"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with status $status, not 0: $(tail -n 20 "$work/client.log")"
log_has 'wl_display@1\.error' && fail "the compositor reported a protocol error"
kill -0 "$weston_pid" 2>/dev/null || fail "weston went down with the program"
echo "e2e: on Wayland the window Tarnbell was made and drawn, and the program ended cleanly"
