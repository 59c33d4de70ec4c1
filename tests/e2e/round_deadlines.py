#!/usr/bin/env python3
"""Each round's alarm of a repeating timer against its wall-clock deadline, for
round_deadlines.sh: the running copy in WORK is told "tarnbell 3s Tea --repeat", round 1's
deadline is read back from timers.dat, and round k's is k - 1 set times later.

The null sink's monitor is recorded against the wall clock (tests/support/sinkrecorder.py).
Clicks played at known instants through a fresh stream give the delay of the sink, the
monitor and the recorder together, the least of three (a busy machine only adds to it),
which is taken off each onset, as is the alarm file's own silent lead-in. An onset is the first loud sample from a second
before the deadline on: each must come at the deadline or up to 50 ms after it.

  round_deadlines.py WORK ROUNDS
"""

import os
import subprocess
import sys
import time
from datetime import datetime, timezone

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sinkrecorder import Recorder, click, lead_in, read_deadline, wait_until  # noqa: E402

PERIOD = 3.0
LATEST = 0.050


def main():
    work, rounds = sys.argv[1], int(sys.argv[2])
    recorder = Recorder("tarnbell_test")
    try:
        wait_until(recorder.recorded_until, 30, "the recorder delivered nothing")
        # The sink's first stream after the start comes late; the clicks after it measure
        # the delay of the ones that follow.
        first = click(time.time() + 0.3)
        wait_until(lambda: recorder.first_loud(first - 0.05), 30, "the first click was not heard")
        delays = []
        for _ in range(3):
            time.sleep(0.3)
            clicked = click(time.time() + 0.3)
            heard = wait_until(lambda: recorder.first_loud(clicked - 0.05), 30, "a click was not heard")
            delays.append((clicked, heard))
        lead = lead_in(os.path.join(work, "alarm01.wav"))

        subprocess.run([os.path.join(work, "tarnbell"), "3s", "Tea", "--repeat"], check=True, timeout=60,
                       stdout=subprocess.DEVNULL)
        first_deadline = wait_until(lambda: read_deadline(os.path.join(work, "timers.dat")), 30,
                                    "the timer did not start")
        deadlines = [first_deadline + k * PERIOD for k in range(rounds)]
        wait_until(lambda: (recorder.recorded_until() or 0) > deadlines[-1] + 1.5, 60,
                   "the recording stopped")
        time.sleep(Recorder.WINDOW)  # for the chunks after the last alarm
    finally:
        recorder.stop()
    delays = [recorder.wall(heard) - clicked for clicked, heard in delays]
    delay = min(delays)

    print(f"alarm01.wav's lead-in {1000 * lead:.1f} ms, click delay {1000 * delay:.1f} ms "
          f"(of {', '.join(f'{1000 * d:.1f}' for d in delays)})")
    failed = False
    for k, deadline in enumerate(deadlines, 1):
        index = recorder.first_loud(deadline - 1.0, deadline + 1.0)
        if index is None:
            print(f"round {k}: no alarm within a second of its deadline")
            failed = True
            continue
        onset = recorder.wall(index) - lead - delay - deadline
        verdict = "ok" if 0 <= onset <= LATEST else ("EARLY" if onset < 0 else "LATE")
        failed = failed or verdict != "ok"
        stamp = datetime.fromtimestamp(deadline, timezone.utc).strftime("%H:%M:%S.%f")[:-3]
        print(f"round {k}: deadline {stamp}, heard {1000 * onset:+.1f} ms after it: {verdict}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
