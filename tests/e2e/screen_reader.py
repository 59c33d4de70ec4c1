#!/usr/bin/python3
"""Reads a running Tarnbell over the AT-SPI bus as a screen reader does (screen_reader.sh).

    screen_reader.py PID

Expects five timers as screen_reader.sh leaves them: 1 stopped at 5:00 "Tea", 2 paused with
1:05 left "Soup", 3 paused with 3:00 left and no note, 4 paused with 12 s left "Eggs", 5
stopped at 0:03 "Laps", repeating. Reads their objects, runs 2 and 4 through their Run
buttons' actions, listens while 4 rings, then pauses 2 and resets 4; runs 5 and listens to
two of its rounds, then resets it. Exits non-zero with the reason on the first thing heard
wrong.
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
failures = []
heard = []  # (seconds since the start, event type, role, name, description, detail1)
started = time.monotonic()


def fail(message):
    failures.append(message)
    pyatspi.Registry.stop()


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def objects():
    """The objects a reader can reach on the screen, as (role name, name, object)."""
    return [(o.getRoleName(), o.name, o) for o in walk(app) if showing(o)]


def find(role, name):
    for r, n, o in objects():
        if r == role and n == name:
            return o
    raise LookupError(f'no showing {role} named "{name}"; heard {summary()}')


def summary():
    return "; ".join(f"{r} '{n}'" for r, n, _ in objects() if n)


def timer(number, note):
    """The face, digits, Run button and note of a timer, found by what they are named."""
    name = f"Timer {number}: {note}" if note else f"Timer {number}"
    of = f"timer {number}: {note}" if note else f"timer {number}"
    face = find("image", name)
    panel_objects = None
    for r, n, o in objects():
        if r == "panel" and any(c is not None and c.name == f"Note of {of}" for c in o):
            panel_objects = [c for c in o if c is not None and showing(c)]
    if panel_objects is None:
        raise LookupError(f"no panel holds the note of {of}; heard {summary()}")
    digits = [c for c in panel_objects
              if c.getRoleName() == "label" and "was set for" not in c.name and " · round " not in c.name][0]
    button = [c for c in panel_objects if c.getRoleName() == "push button" and "Note" not in c.name][0]
    note_button = find("push button", f"Note of {of}")
    return face, digits, button, note_button


def name(obj):
    # libatspi keeps what it last read until an event says it changed; a reader that moves
    # to an object reads it afresh, and the time in it changes every second.
    obj.clear_cache()
    return obj.name


def description(obj):
    obj.clear_cache()
    return obj.description


def expect(what, got, pattern):
    if not re.fullmatch(pattern, got):
        raise AssertionError(f'{what} is "{got}", not /{pattern}/')


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise AssertionError(f'"{button.name}" has no Press action, only {names}')
    action.doAction(names.index("Press"))


def listener(event):
    source = event.source
    try:
        heard.append((time.monotonic() - started, event.type, source.getRoleName(), source.name,
                      source.description, event.detail1))
    except Exception as error:  # an object gone since; nothing a reader hears either
        heard.append((time.monotonic() - started, event.type, "", "", str(error), 0))


def events(kind, name):
    return [e for e in heard if e[1] == kind and e[3] == name]


def steps():
    """The test, a generator that yields the seconds to listen before its next step."""
    global app
    app = None
    while app is None or not any(n == "Timer 5: Laps" for _, n, _ in objects()):
        yield 0.5
        app = application()
        if time.monotonic() - started > 90:
            raise AssertionError("no Tarnbell with five timers on the AT-SPI bus")

    tea = timer(1, "Tea")
    soup = timer(2, "Soup")
    third = timer(3, "")
    eggs = timer(4, "Eggs")
    # The four in their first states: stopped and paused.
    expect("face 1", description(tea[0]), r"stopped, 5 minutes set")
    expect("digits 1", name(tea[1]), r"5 minutes")
    expect("button 1", name(tea[2]), r"Run timer 1: Tea")
    expect("face 2", description(soup[0]), r"paused, 1 minute 5 seconds left")
    expect("face 3", description(third[0]), r"paused, 3 minutes left")
    expect("button 3", name(third[2]), r"Run timer 3")
    expect("note 3", name(third[3]), r"Note of timer 3")
    expect("face 4", description(eggs[0]), r"paused, 12 seconds left")
    loose = [n for r, n, _ in objects() if r == "label" and re.fullmatch(r"\d\d|:", n)]
    if loose:
        raise AssertionError(f"loose digits are heard: {loose}")

    press(soup[2])
    press(eggs[2])
    pressed = time.monotonic() - started
    yield 1
    expect("face 2 counting", description(soup[0]), r"(1 minute( \d+ seconds?)?|\d+ seconds) left, counting")
    expect("button 2 counting", name(soup[2]), r"Pause timer 2: Soup")
    expect("digits 2 counting", name(soup[1]), r"1 minute( \d+ seconds?)?|\d+ seconds")

    # 4 rings 12 s after it ran; a loaded machine may be late.
    deadline = time.monotonic() + 40
    while not events("object:state-changed:showing", "Timer 4: Eggs: time is up"):
        if time.monotonic() > deadline:
            raise AssertionError("timer 4 rang and no notification was shown")
        yield 0.5
    yield 6  # time enough for a second announcement, which must not come
    shown = events("object:state-changed:showing", "Timer 4: Eggs: time is up")
    if len(shown) != 1 or shown[0][2] != "notification" or shown[0][5] != 1:
        raise AssertionError(f"the alarm was announced as {shown}, not once as a notification")
    notification = find("notification", "Timer 4: Eggs: time is up")
    expect("face 4 ringing", description(eggs[0]), r"ringing, \d+ seconds? over")
    expect("digits 4 ringing", name(eggs[1]), r"\d+ seconds? over")
    expect("button 4 ringing", name(eggs[2]), r"Reset timer 4: Eggs")

    # While counting, timer 2 was told of its time as it ran, at whole minutes and tens of
    # seconds: a handful of times, never each second.
    told = [e[4] for e in events("object:property-change:accessible-description", "Timer 2: Soup")]
    listened = time.monotonic() - started - pressed
    if not told or told[0] != "1 minute 5 seconds left, counting":
        raise AssertionError(f"running timer 2 was not told at once: {told}")
    if not 2 <= len(told) <= listened / 10 + 2:
        raise AssertionError(f"timer 2 was told {len(told)} times in {listened:.0f} s: {told}")
    told_four = [e[4] for e in events("object:property-change:accessible-description", "Timer 4: Eggs")]
    if not any(t.startswith("ringing") for t in told_four):
        raise AssertionError(f"timer 4 did not tell that it rings: {told_four}")

    before = len(events("object:property-change:accessible-description", "Timer 2: Soup"))
    press(soup[2])
    press(eggs[2])
    yield 1.5
    after = events("object:property-change:accessible-description", "Timer 2: Soup")[before:]
    if not after or not re.fullmatch(r"paused, \d+ seconds left", after[-1][4]):
        raise AssertionError(f"pausing timer 2 told {[e[4] for e in after]}")
    expect("face 2 paused", description(soup[0]), r"paused, \d+ seconds left")
    expect("button 2 paused", name(soup[2]), r"Run timer 2: Soup")
    expect("face 4 reset", description(eggs[0]), r"stopped, 1 minute set")
    # Orca speaks a notification whose showing changes either way: only its coming is told.
    if len(events("object:state-changed:showing", "Timer 4: Eggs: time is up")) != 1:
        raise AssertionError("the alarm's notification was told of again")
    notification.clear_cache()
    if showing(notification):
        raise AssertionError("the alarm's notification still shows after the reset")

    # The repeating timer: its round is in its face's description, told as each begins,
    # and on the line under its Run button as a label a reader reaches.
    laps = timer(5, "Laps")
    expect("face 5", description(laps[0]), r"stopped, 3 seconds set, repeating, round 1")
    find("label", "3 sec · round 1")
    press(laps[2])
    deadline = time.monotonic() + 40
    said = lambda: [e[4] for e in events("object:property-change:accessible-description", "Timer 5: Laps")]
    while "3 seconds left, counting, repeating, round 3" not in said():
        if time.monotonic() > deadline:
            raise AssertionError(f"timer 5's third round was not told: {said()}")
        yield 0.5
    if "3 seconds left, counting, repeating, round 2" not in said():
        raise AssertionError(f"timer 5's second round was not told: {said()}")
    find("label", "3 sec · round 3")
    press(laps[2])  # the Run button of a counting timer pauses it
    yield 1
    expect("face 5 paused", description(laps[0]), r"paused, \d seconds?( left)?, repeating, round 3")

    # The digit labels are no objects of their own, nor is each of their changes told.
    loose = [e for e in heard if re.fullmatch(r"\d\d|:", e[3])]
    if loose:
        raise AssertionError(f"loose digits were told {len(loose)} times: {loose[:3]}")

    for when, kind, role, called, said, detail in heard:
        print(f"{when:6.1f}  {kind:48} {role:13} {called!r:32} {said!r} {detail}")


def run(plan):
    try:
        wait = next(plan)
    except StopIteration:
        pyatspi.Registry.stop()
        return False
    except Exception as error:
        fail(str(error))
        return False
    GLib.timeout_add(int(wait * 1000), run, plan)
    return False


pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-description",
                                       "object:property-change:accessible-name",
                                       "object:state-changed:showing")
GLib.timeout_add(0, run, steps())
GLib.timeout_add_seconds(200, fail, "the test took too long")
pyatspi.Registry.start()
if failures:
    print("screen_reader.py: " + failures[0], file=sys.stderr)
    sys.exit(1)
