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
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
  fi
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

# Starts the copied program and sets window to its main window.
start_program() {
  "$work/tarnbell" &
  pid=$!
  wait_for xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' || fail "no window appeared"
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tarnbell$' | head -n 1)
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
