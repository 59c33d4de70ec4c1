"""A null sink's monitor recorded against the wall clock, for the tests and benchmarks that
hear when the alarm sounds: the recorder, a click at a known instant to measure its delay,
the silent lead-in of a sound file and the deadline timers.dat tells.

parec records the monitor all along; each chunk it delivers is stamped with the wall clock.
A chunk's last sample was recorded at or before the chunk arrived, so the arrival less the
samples so far bounds the recording's start from above, and the least delayed chunk tells
it best. The sink's clock and the wall clock drift apart by up to a millisecond in ten
seconds, so a sample's time takes the best of the chunks within WINDOW of it, never the
best of the whole recording.
"""

import os
import struct
import subprocess
import sys
import threading
import time
import wave
from datetime import datetime, timezone

RATE = 44100
LOUD = 300  # of 32767: the first sample louder than this is a sound's start


class Recorder:
    """parec of the monitor of sink, mono, stamped: sample i was recorded at wall(i)."""

    WINDOW = 2.0  # seconds each side

    def __init__(self, sink, env=None):
        self.process = subprocess.Popen(
            ["parec", f"--device={sink}.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=5"], env=env, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL)
        self.samples = bytearray()
        self.stamps = []  # (samples so far, the start they tell), one a chunk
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
                count = len(self.samples) // 2
                self.stamps.append((count, now - count / RATE))

    def wall(self, index):
        """The wall time sample index was recorded at, from the chunks around it."""
        reach = self.WINDOW * RATE
        with self.lock:
            return min(start for count, start in self.stamps if abs(count - index) <= reach) + index / RATE

    def first_loud(self, since, until=None):
        """The index of the first loud sample recorded at or after the wall time since (and
        before until); None if none yet."""
        with self.lock:
            if not self.stamps:
                return None
            start = min(start for _, start in self.stamps[-200:])
            first = max(0, int((since - start) * RATE))
            last = len(self.samples) // 2
            if until is not None:
                last = min(last, int((until - start) * RATE))
            for i in range(first, last):
                (value,) = struct.unpack_from("<h", self.samples, 2 * i)
                if abs(value) > LOUD:
                    return i
        return None

    def recorded_until(self):
        """The wall time of the last sample recorded; None before the first chunk."""
        with self.lock:
            if not self.stamps:
                return None
            count, _ = self.stamps[-1]
            return min(start for _, start in self.stamps[-200:]) + count / RATE

    def stop(self):
        self.process.terminate()
        self.process.wait()


def click(at, env=None):
    """A 10 ms click at the instant at, written into a fresh stream connected beforehand and
    still waiting for its first data, so that nothing queued before it delays it; answers
    when it was written."""
    process = subprocess.Popen(
        ["pacat", "--playback", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
         "--latency-msec=10"], env=env, stdin=subprocess.PIPE, stderr=subprocess.DEVNULL)
    time.sleep(max(0.0, at - time.time()))
    clicked = time.time()
    process.stdin.write(struct.pack("<h", 30000) * (RATE // 100) + bytes(RATE))  # 10 ms, 0.5 s
    process.stdin.close()
    process.wait()
    return clicked


def lead_in(path):
    """Seconds of the sound file before its first loud sample."""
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
    """The deadline of the first timer in timers.dat, once it is running, as wall-clock
    seconds; else None."""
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
    """condition's first answer that is neither None nor False (a sample's index may be 0),
    asked every 10 ms for up to limit seconds; else the program ends, saying what."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        value = condition()
        if value is not None and value is not False:
            return value
        time.sleep(0.01)
    sys.exit(f"{os.path.basename(sys.argv[0])}: {what}")
