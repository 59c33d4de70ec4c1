# Shared by the end-to-end scripts, which source it with the script's own arguments:
# runs the script again under Xvfb (with an overall time limit), makes a temporary
# program directory that is removed at the end, and offers fail and wait_for.
#   source "$(dirname "$0")/common.sh" "$0" "$@"
if [ -z "${TARNBELL_E2E_IN_XVFB:-}" ]; then
  export TARNBELL_E2E_IN_XVFB=1
  exec timeout "${E2E_TIME_LIMIT:-100}" xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
fi

e2e_dir=$(cd "$(dirname "$1")" && pwd)
# A sanitizer build reports leaks at exit; those of system libraries are not ours.
export LSAN_OPTIONS="suppressions=$e2e_dir/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The program runs from a copy here: settings.dat lies beside the executable, and
# nothing may land in the build or source tree.
work=$(mktemp -d)
pid=""
wm_pid=""
cleanup() {
  for p in $pid $wm_pid; do
    if kill -0 "$p" 2>/dev/null; then
      kill "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

fail() {
  echo "e2e: $*" >&2
  exit 1
}

# Waits up to 10 s for a command to succeed.
wait_for() {
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Starts openbox, for tests where a window manager matters, and waits until it manages.
start_window_manager() {
  HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for wmctrl -m || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Seconds the title HH:MM:SS stands for.
title_seconds() {
  local title
  title=$(xdotool getwindowname "$window")
  [[ "$title" =~ ^([0-9]{2}):([0-9]{2}):([0-9]{2})$ ]] || return 1
  echo $((10#${BASH_REMATCH[1]} * 3600 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]}))
}

# Starts the copied program and sets window to its main window, found by its title
# (a pattern, "Tarnbell" unless given).
start_program() {
  local title=${1:-^Tarnbell\$}
  "$work/tarnbell" &
  pid=$!
  wait_for xdotool search --all --onlyvisible --pid "$pid" --name "$title" || fail "no window appeared"
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" | head -n 1)
  xdotool windowfocus --sync "$window"
}

# Timer > Exit: opens the menu at its title, goes up to its last item and presses it,
# then waits for the program to end well.
exit_through_menu() {
  xdotool mousemove --window "$window" 12 8 click 1
  sleep 0.5
  xdotool key Up Return
  gone() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for gone || fail "the window did not close through Timer > Exit"
  wait "$pid" || fail "the program ended with an error"
  pid=""
}
