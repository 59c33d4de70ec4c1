#!/usr/bin/env bash
# End-to-end: the timers on a private session bus, reached with gdbus as a script would.
# Under Xvfb with openbox: Start("2m", "Tea") answers timer 1 and the title counts from
# 00:01:59; List shows it running and dbus-monitor hears Started(1), Pause pauses it and
# Stopped(1) is heard, a second Pause is refused with the
# program's own error, as is Restart of a paused timer, a timer not in use and a time that
# does not read get InvalidArgs, AddMinute gives the paused timer a minute more;
# StartRepeating("2s", "Eggs") answers timer 2, whose first two rounds end with
# RoundEnded(2, 1) and RoundEnded(2, 2) and never a Rang(2);
# StartSequence starts a sequence on the next two timers, the first linked to the second;
# the object's introspection has the methods and signals of the interface's XML in the tree.
#   dbus_interface.sh PATH_TO_TARNBELL
set -euo pipefail
source "$(dirname "$0")/common.sh" "$0" "$@"

cp "$1" "$work/tarnbell"
printf 'SizeIndex=0\r\n' >"$work/settings.dat"
start_session_bus
start_signal_monitor example.tarnbell.Tarnbell
# heard MEMBER: the monitor heard the program's signal MEMBER for timer 1.
heard() { grep -A1 "member=$1\$" "$work/monitor.log" | grep -q 'int32 1$'; }
start_window_manager
start_program

call() {
  timeout 30 gdbus call --session --dest example.tarnbell.Tarnbell \
    --object-path /example/tarnbell/Tarnbell --method "example.tarnbell.Tarnbell.$1" "${@:2}"
}
named() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.NameHasOwner example.tarnbell.Tarnbell | grep -q true; }
wait_for named || fail "the program took no bus name"

[ "$(call Start 2m Tea)" = "(1,)" ] || fail "Start answered: $(call List)"
counting() { xdotool getwindowname "$window" | grep -Eq '^00:01:5[0-9]$'; }
wait_for counting || fail "the title shows '$(xdotool getwindowname "$window")', not two minutes running down"
call List | grep -Eq "^\(\[\(1, 'running', 11[0-9], 120, 'Tea'\)\],\)$" || fail "List answered: $(call List)"
wait_for heard Started || fail "no Started(1) was heard: $(cat "$work/monitor.log")"
call Pause 1 >/dev/null || fail "Pause 1 was refused"
wait_for heard Stopped || fail "no Stopped(1) was heard: $(cat "$work/monitor.log")"
call List | grep -q "'paused'" || fail "List after Pause answered: $(call List)"

# refused ARGUMENTS... ERROR: the call fails with that error name.
refused() {
  local error=${*: -1}
  if call "${@:1:$#-1}" >"$work/call.out" 2>&1; then
    fail "$1 ${*:2:$#-2} was taken: $(cat "$work/call.out")"
  fi
  grep -q "$error" "$work/call.out" || fail "$1 ${*:2:$#-2} failed with: $(cat "$work/call.out")"
}
refused Pause 1 example.tarnbell.Tarnbell.Error.Refused
refused Restart 1 example.tarnbell.Tarnbell.Error.Refused
refused AddMinute 4 org.freedesktop.DBus.Error.InvalidArgs
refused Resume 4 org.freedesktop.DBus.Error.InvalidArgs
refused Start later '' org.freedesktop.DBus.Error.InvalidArgs
call List | grep -Eq "^\(\[\(1, 'paused', 11[0-9], 120, 'Tea'\)\],\)$" || fail "a refusal changed the timers: $(call List)"
call AddMinute 1 >/dev/null || fail "AddMinute 1 was refused"
call List | grep -Eq "^\(\[\(1, 'paused', 17[0-9], 120, 'Tea'\)\],\)$" || fail "List after AddMinute answered: $(call List)"

# round_heard TIMER ROUND: the monitor heard RoundEnded with those two numbers.
round_heard() {
  grep -A2 'member=RoundEnded$' "$work/monitor.log" | tr -s ' \n' ' ' | grep -q "int32 $1 int32 $2 "
}
[ "$(call StartRepeating 2s Eggs)" = "(2,)" ] || fail "StartRepeating answered: $(call List)"
wait_for round_heard 2 1 || fail "no RoundEnded(2, 1) was heard: $(cat "$work/monitor.log")"
wait_for round_heard 2 2 || fail "no RoundEnded(2, 2) was heard: $(cat "$work/monitor.log")"
! grep -A1 'member=Rang$' "$work/monitor.log" | grep -q 'int32 2$' || fail "a round's end was heard as Rang(2)"
call Reset 2 >/dev/null || fail "Reset 2 was refused"
# Timer 2 holds the reset Eggs: the sequence takes the two free timers after it.
[ "$(call StartSequence "['3m', '2m']" "['A', 'B']" 2)" = "(3,)" ] ||
  fail "StartSequence answered: $(call List)"
call List | grep -Eq "\(3, 'running', 1[78][0-9], 180, 'A'\), \(4, 'stopped', 120, 120, 'B'\)\],\)$" ||
  fail "List after StartSequence answered: $(call List)"
"$work/tarnbell" --list | grep -q "^3	running	.*	A	1/2	then$" || fail "--list showed: $("$work/tarnbell" --list)"
refused StartSequence "['1m']" "['a', 'b']" 0 org.freedesktop.DBus.Error.InvalidArgs

# Every method and signal of the XML in the tree is offered, with arguments of the same types and
# directions (Qt leaves the names of what a method answers out).
methods() { grep -Eo '<(method|signal) name="[^"]*"|type="[^"]*"|direction="[^"]*"'; }
interface=$(gdbus introspect --session --xml --dest example.tarnbell.Tarnbell \
  --object-path /example/tarnbell/Tarnbell |
  sed -n '/<interface name="example.tarnbell.Tarnbell">/,/<\/interface>/p' | methods)
tree=$(methods <"$e2e_dir/../../resources/example.tarnbell.Tarnbell.xml")
[ "$interface" = "$tree" ] || fail "the object offers: $interface"
echo "e2e: gdbus started, listed and paused a timer, refusals came back as errors, and a repeating timer's rounds were heard"
