#!/usr/bin/env python3
"""Alarms against their wall-clock deadlines, for the end-to-end tests of timers that follow
on: the running copy in WORK is told ARGS ("3s Tea --repeat", "3s A then 3s B --rounds 2"),
the first deadline is read back from timers.dat, and each of the ALARMS alarms is due
PERIOD seconds after the one before.

The null sink's monitor is recorded against the wall clock (tests/support/sinkrecorder.py).
Clicks played at known instants through a fresh stream give the delay of the sink, the
monitor and the recorder together, the least of three (a busy machine only adds to it),
which is taken off each onset, as is the alarm file's own silent lead-in. An onset is the
first loud sample from a second before the deadline on: each must come at the deadline or
up to 50 ms after it, and be one play of the file, nothing more until the next is due.
With --then-loops the last alarm rings for good: its sound begins again one play of the
file after it began.

  alarm_deadlines.py WORK ALARMS PERIOD [--then-loops] -- ARGS...
"""

import os
import subprocess
import sys
import time
import wave
from datetime import datetime, timezone

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sinkrecorder import Recorder, click, lead_in, read_deadline, wait_until  # noqa: E402

LATEST = 0.050


def play_length(path):
    with wave.open(path) as f:
        return f.getnframes() / f.getframerate()


def main():
    split = sys.argv.index("--")
    options, args = sys.argv[1:split], sys.argv[split + 1:]
    loops = "--then-loops" in options
    work, alarms, period = options[0], int(options[1]), float(options[2])
    sound = os.path.join(work, "alarm01.wav")
    recorder = Recorder("tarnbell_test")
    try:
        wait_until(recorder.recorded_until, 30, "the recorder delivered nothing")
        # The sink's first stream after the start comes late; the clicks after it measure
        # the delay of the ones that follow.
        first = click(time.time() + 0.3)
        wait_until(lambda: recorder.first_loud(first - 0.05), 30, "the first click was not heard")
        clicks = []
        for _ in range(3):
            time.sleep(0.3)
            clicked = click(time.time() + 0.3)
            heard = wait_until(lambda: recorder.first_loud(clicked - 0.05), 30, "a click was not heard")
            clicks.append((clicked, heard))

        subprocess.run([os.path.join(work, "tarnbell")] + args, check=True, timeout=60,
                       stdout=subprocess.DEVNULL)
        first_deadline = wait_until(lambda: read_deadline(os.path.join(work, "timers.dat")), 30,
                                    "the timer did not start")
        deadlines = [first_deadline + k * period for k in range(alarms)]
        last = deadlines[-1] + (2 * play_length(sound) if loops else period)
        wait_until(lambda: (recorder.recorded_until() or 0) > last + 1.5, 60, "the recording stopped")
        time.sleep(Recorder.WINDOW)  # for the chunks after the last alarm
    finally:
        recorder.stop()
    delays = [recorder.wall(heard) - clicked for clicked, heard in clicks]
    delay = min(delays)
    lead = lead_in(sound)

    print(f"alarm01.wav's lead-in {1000 * lead:.1f} ms, click delay {1000 * delay:.1f} ms "
          f"(of {', '.join(f'{1000 * d:.1f}' for d in delays)})")
    failed = False
    index = None
    for k, deadline in enumerate(deadlines, 1):
        index = recorder.first_loud(deadline - 1.0, deadline + 1.0)
        if index is None:
            print(f"alarm {k}: none within a second of its deadline")
            failed = True
            continue
        onset = recorder.wall(index) - lead - delay - deadline
        verdict = "ok" if 0 <= onset <= LATEST else ("EARLY" if onset < 0 else "LATE")
        failed = failed or verdict != "ok"
        stamp = datetime.fromtimestamp(deadline, timezone.utc).strftime("%H:%M:%S.%f")[:-3]
        print(f"alarm {k}: deadline {stamp}, heard {1000 * onset:+.1f} ms after it: {verdict}")
        # The file ends in silence: a loud sample after most of a play is a second play.
        if k < alarms or not loops:
            again = recorder.first_loud(recorder.wall(index) + play_length(sound) - 0.15,
                                        deadline + period)
            if again is not None:
                print(f"alarm {k}: its sound played again before the next was due")
                failed = True
    if loops and index is not None:
        again = recorder.wall(index) + play_length(sound)
        looped = recorder.first_loud(again - 0.15, again + 1.0)
        if looped is None or abs(recorder.wall(looped) - again) > LATEST:
            print("the last alarm did not loop")
            failed = True
        else:
            print(f"the last alarm looped {1000 * (recorder.wall(looped) - again):+.1f} ms after one play")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
