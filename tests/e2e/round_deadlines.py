#!/usr/bin/env python3
"""Each round's alarm of a repeating timer against its wall-clock deadline, for
round_deadlines.sh: the running copy in WORK is told "tarnbell 3s Tea --repeat", round 1's
deadline is read back from timers.dat, and round k's is k - 1 set times later.

parec records the null sink's monitor all along; each chunk it delivers is stamped with the
wall clock, and the earliest stamp less the samples before it gives the moment of the
recording's first sample. Clicks played at known instants through a fresh stream give the
delay of the sink, the monitor and the recorder together, which is taken off each onset, as
is the alarm file's own silent lead-in. An onset is the first loud sample from a second
before the deadline on: each must come at the deadline or up to 50 ms after it.

  round_deadlines.py WORK ROUNDS
"""

import os
import statistics
import struct
import subprocess
import sys
import threading
import time
import wave
from datetime import datetime, timezone

RATE = 44100
LOUD = 300  # of 32767: the first sample louder than this is a sound's start
PERIOD = 3.0
LATEST = 0.050


class Recorder:
    """parec of the sink's monitor, mono, stamped: sample i was recorded at start + i / RATE."""

    def __init__(self):
        self.process = subprocess.Popen(
            ["parec", "--device=tarnbell_test.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=5"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.samples = bytearray()
        self.start = None
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        while True:
            chunk = os.read(self.process.stdout.fileno(), 4096)
            now = time.time()
            if not chunk:
                return
            with self.lock:
                self.samples += chunk
                # The chunk's last sample was recorded at or before now; the least delayed
                # chunk tells the recording's start best.
                start = now - (len(self.samples) // 2) / RATE
                self.start = start if self.start is None else min(self.start, start)

    def first_loud(self, since, until):
        """Wall time of the first loud sample recorded in [since, until); None if none."""
        with self.lock:
            if self.start is None:
                return None
            first = max(0, int((since - self.start) * RATE))
            last = min(len(self.samples) // 2, int((until - self.start) * RATE))
            for i in range(first, last):
                (value,) = struct.unpack_from("<h", self.samples, 2 * i)
                if abs(value) > LOUD:
                    return self.start + i / RATE
        return None

    def recorded_until(self):
        with self.lock:
            return None if self.start is None else self.start + (len(self.samples) // 2) / RATE

    def stop(self):
        self.process.terminate()
        self.process.wait()


def click(at):
    """A 10 ms click at the instant at, written into a fresh stream connected beforehand, so
    that nothing queued before it delays it; answers when it was written."""
    process = subprocess.Popen(
        ["pacat", "--playback", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
         "--latency-msec=10"], stdin=subprocess.PIPE, stderr=subprocess.DEVNULL)
    time.sleep(max(0.0, at - time.time()))
    clicked = time.time()
    process.stdin.write(struct.pack("<h", 30000) * (RATE // 100) + bytes(RATE // 2))
    process.stdin.close()
    process.wait()
    return clicked


def lead_in(path):
    """Seconds of the file before its first loud sample."""
    with wave.open(path) as f:
        channels, width, rate = f.getnchannels(), f.getsampwidth(), f.getframerate()
        frames = f.readframes(f.getnframes())
    assert width == 2, "16-bit files only"
    for i in range(0, len(frames) // 2):
        (value,) = struct.unpack_from("<h", frames, 2 * i)
        if abs(value) > LOUD:
            return (i // channels) / rate
    return 0.0


def read_deadline(path):
    """The deadline of the first timer in timers.dat once it runs, as wall-clock seconds."""
    try:
        with open(path) as f:
            lines = f.read().splitlines()
    except OSError:
        return None
    for line in lines:
        if line.startswith("Slot=running"):
            stamp = line.split()[2]
            return datetime.strptime(stamp, "%Y-%m-%dT%H:%M:%S.%fZ").replace(tzinfo=timezone.utc).timestamp()
    return None


def wait_until(condition, limit, what):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.01)
    sys.exit(f"round_deadlines: {what}")


def main():
    work, rounds = sys.argv[1], int(sys.argv[2])
    recorder = Recorder()
    try:
        wait_until(recorder.recorded_until, 30, "the recorder delivered nothing")
        # The sink's first stream after the start comes late; the clicks after it measure
        # the delay of the ones that follow.
        first = click(time.time() + 0.3)
        wait_until(lambda: recorder.first_loud(first - 0.05, first + 10), 30, "the first click was not heard")
        delays = []
        for _ in range(3):
            time.sleep(0.3)
            clicked = click(time.time() + 0.3)
            heard = wait_until(lambda: recorder.first_loud(clicked - 0.05, clicked + 10), 30,
                               "a click was not heard")
            delays.append(heard - clicked)
        delay = statistics.median(delays)
        lead = lead_in(os.path.join(work, "alarm01.wav"))

        subprocess.run([os.path.join(work, "tarnbell"), "3s", "Tea", "--repeat"], check=True, timeout=60,
                       stdout=subprocess.DEVNULL)
        first_deadline = wait_until(lambda: read_deadline(os.path.join(work, "timers.dat")), 30,
                                    "the timer did not start")
        deadlines = [first_deadline + k * PERIOD for k in range(rounds)]
        wait_until(lambda: (recorder.recorded_until() or 0) > deadlines[-1] + 1.5, 60,
                   "the recording stopped")
    finally:
        recorder.stop()

    print(f"alarm01.wav's lead-in {1000 * lead:.1f} ms, click delay {1000 * delay:.1f} ms "
          f"(of {', '.join(f'{1000 * d:.1f}' for d in delays)})")
    failed = False
    for k, deadline in enumerate(deadlines, 1):
        sound = recorder.first_loud(deadline - 1.0, deadline + 1.0)
        if sound is None:
            print(f"round {k}: no alarm within a second of its deadline")
            failed = True
            continue
        onset = sound - lead - delay - deadline
        verdict = "ok" if 0 <= onset <= LATEST else ("EARLY" if onset < 0 else "LATE")
        failed = failed or verdict != "ok"
        stamp = datetime.fromtimestamp(deadline, timezone.utc).strftime("%H:%M:%S.%f")[:-3]
        print(f"round {k}: deadline {stamp}, heard {1000 * onset:+.1f} ms after it: {verdict}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
