#!/usr/bin/env bash
# Runs a command on an X display of its own, a 1920 x 1080 Xvfb screen. Xvfb picks a free
# display number itself (-displayfd) as it takes it, so tests started together never
# share one; xvfb-run -a chooses the number before the server takes it, and two tests
# started at once could both choose the same.
#   own_display.sh COMMAND [ARGS...]
set -euo pipefail
dir=$(mktemp -d)
# Only clients with the cookie get in, as with xvfb-run. The server takes every cookie in
# its file whatever display it is filed under; the clients' file names the display.
cookie=$(mcookie)
: >"$dir/server"
: >"$dir/clients"
xauth -q -f "$dir/server" add :0 . "$cookie"
# -noreset: the server does not start over whenever its last client leaves, which a test
# that restarts the program would otherwise meet between two clients.
Xvfb -displayfd 3 -auth "$dir/server" -noreset -screen 0 1920x1080x24 -nolisten tcp \
  3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
child=""
stop() {
  if [ -n "$child" ]; then
    kill "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT

# A loaded machine may take its time to start the server: up to a minute by the clock.
deadline=$((${EPOCHREALTIME/./} + 60000000))
while [ ! -s "$dir/display" ] && kill -0 "$xvfb" 2>/dev/null && [ "${EPOCHREALTIME/./}" -lt "$deadline" ]; do
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$dir/display")"
XAUTHORITY="$dir/clients"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
export DISPLAY XAUTHORITY
# The number is written as the server starts listening; it answers a little later.
until xdpyinfo >/dev/null 2>&1 || [ "${EPOCHREALTIME/./}" -ge "$deadline" ]; do
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb does not answer: $(cat "$dir/xvfb.log")" >&2; exit 1; }

# In the background, so that a stop from timeout reaches the command at once.
"$@" &
child=$!
status=0
wait "$child" || status=$?
child=""
exit "$status"
