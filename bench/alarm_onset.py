#!/usr/bin/env python3
"""When the alarm is heard, against its deadline: the first audible sample of the alarm
sound on a null sink's monitor, less the alarm file's own silent lead-in, for

  run        a timer started in the running program (a second start's --restart 1, which
             goes through the same timer command as the Run button), its deadline read
             back from timers.dat;
  restored   a timer kept running in timers.dat, its deadline a random fraction of a
             second away from whole seconds after the start.

parec records the monitor of PulseAudio's null sink all along; each chunk it delivers is
stamped with the wall clock, and the earliest stamp less the samples before it, among the
chunks within two seconds, gives the moment a sample was recorded. Before each run a click
is played at a known instant through a stream fed in real time, and its delay in the
recording (the sink, the monitor and the recorder together) is taken off the onset of that
run: the least delay of five clicks, as one alone came up to 8 ms late now and then.

  bench/alarm_onset.py BUILD_DIR [--runs N]

Each kind runs N times (5 unless told), the kinds taking turns. Goal: every onset at
least 0 and at most 30 ms after the deadline.
"""

import argparse
import os
import random
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave
from datetime import datetime, timedelta, timezone

RATE = 44100
LOUD = 300  # of 32767: the first sample louder than this is the sound's start
CLICKS = 5  # calibration clicks before each run


class Recorder:
    """parec of the sink's monitor, mono, stamped: sample i was recorded at wall(i).

    Each chunk's last sample was recorded at or before the chunk arrived, so the arrival less
    the samples so far bounds the recording's start from above; the least delayed chunk
    tells it best. The sink's clock and the wall clock drift apart by up to a millisecond in
    ten seconds here, so a sample's time takes the best of the chunks within WINDOW of it,
    never the best of the whole recording."""

    WINDOW = 2.0  # seconds each side

    def __init__(self, env):
        self.process = subprocess.Popen(
            ["parec", "--device=bench.monitor", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=5"], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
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

    def first_loud(self, since):
        """The index of the first loud sample recorded at or after the wall time since; None if
        none yet."""
        with self.lock:
            if not self.stamps:
                return None
            start = min(start for _, start in self.stamps[-200:])
            first = max(0, int((since - start) * RATE))
            count = len(self.samples) // 2
            for i in range(first, count):
                (value,) = struct.unpack_from("<h", self.samples, 2 * i)
                if abs(value) > LOUD:
                    return i
        return None

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Clicker:
    """A click at a chosen instant: written into a fresh stream, connected beforehand and
    still waiting for its first data, so that nothing queued before it delays it."""

    def __init__(self, env):
        self.env = env

    def click(self, at):
        process = subprocess.Popen(
            ["pacat", "--playback", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=10"], env=self.env, stdin=subprocess.PIPE, stderr=subprocess.DEVNULL)
        time.sleep(max(0.0, at - time.time()))
        clicked = time.time()
        process.stdin.write(struct.pack("<h", 30000) * (RATE // 100) + bytes(RATE))  # 10 ms, 0.5 s
        process.stdin.close()
        process.wait()
        return clicked

    def stop(self):
        pass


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


def wall_iso(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + f"{moment.microsecond // 1000:03d}Z"


def read_deadline(path):
    """The deadline of the first timer in timers.dat, once it is running; else None."""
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
        if value is not None and value is not False:  # a sample's index may be 0
            return value
        time.sleep(0.01)
    sys.exit(f"alarm_onset: {what}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    source = os.path.join(os.path.abspath(options.build), "src", "app")
    if not os.path.isfile(os.path.join(source, "tarnbell")):
        source = os.path.abspath(options.build)

    work = tempfile.mkdtemp(prefix="tarnbell-onset-")
    env = dict(os.environ)
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    env.update(HOME=work, XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS=f"unix:path={work}/no-bus")
    env.pop("QT_QPA_PLATFORM", None)
    helpers = []

    def helper(args, **kw):
        process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
        helpers.append(process)
        return process

    results = {"run": [], "restored": []}
    recorder = clicker = None
    try:
        read, write = os.pipe()
        helper(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
               pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as f:
            env["DISPLAY"] = ":" + f.readline().strip()
        helper(["openbox", "--sm-disable"])
        socket = os.path.join(work, "pulse-socket")
        helper(["pulseaudio", "--daemonize=no", "--use-pid-file=no", "--system=no", "--exit-idle-time=-1", "-n",
                f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1",
                "--load=module-null-sink sink_name=bench"])
        env["PULSE_SERVER"] = f"unix:{socket}"
        wait_until(lambda: subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0, 30,
                   "the sound server did not start")
        recorder = Recorder(env)
        clicker = Clicker(env)
        silent_lead = lead_in(os.path.join(source, "alarm01.wav"))
        print(f"alarm_onset: alarm01.wav's lead-in {1000 * silent_lead:.1f} ms; load average "
              f"{os.getloadavg()[0]:.1f}", flush=True)
        # The sink's first stream after the start comes late; the clicks measure the next ones.
        first = clicker.click(time.time() + 0.5)
        wait_until(lambda: recorder.first_loud(first - 0.05), 10, "the first click was not heard")
        time.sleep(0.5)

        for run in range(options.runs):
            for kind in ("run", "restored"):
                # Calibration: a click's delay from its instant to the recording (the sink,
                # the monitor and the recorder together), the least of five: a busy machine
                # only ever adds to it (pacat woken late), never takes off.
                clicks = []
                for _ in range(CLICKS):
                    clicked = clicker.click(time.time() + 0.5)
                    index = wait_until(lambda: recorder.first_loud(clicked - 0.05), 10, "the click was not heard")
                    clicks.append((clicked, index))
                    time.sleep(0.3)

                directory = tempfile.mkdtemp(dir=work)
                for name in os.listdir(source):
                    if name == "tarnbell" or name.endswith((".so", ".wav")):
                        shutil.copy2(os.path.join(source, name), directory)
                with open(os.path.join(directory, "settings.dat"), "w", newline="") as f:
                    f.write("SoundTurn=1\r\nAlarmWav=alarm01\r\n")
                with open(os.path.join(directory, "alarm.dat"), "w") as f:
                    f.write("Volume=100\nGraduallyLouder=0\nSilenceAfter=0\n")  # heard whole at once
                timers = os.path.join(directory, "timers.dat")
                program = os.path.join(directory, "tarnbell")
                if kind == "restored":
                    deadline = time.time() + 3 + random.random()
                    moment = datetime.fromtimestamp(deadline, timezone.utc)
                    with open(timers, "w") as f:
                        f.write(f"TarnbellTimers=1\nSlotCount=1\nSlot=running 0:00:05 {wall_iso(moment)}\n")
                    deadline = int(deadline * 1000) / 1000  # as written: whole milliseconds
                    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL)
                else:
                    with open(timers, "w") as f:
                        f.write("TarnbellTimers=1\nSlotCount=1\nSlot=stopped 0:00:03 -\n")
                    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL)
                    wait_until(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                                       str(process.pid), "--name", "."], env=env,
                                                      capture_output=True).returncode == 0, 60, "no window")
                    time.sleep(1 + random.random())
                    subprocess.run([program, "--restart", "1"], env=env, capture_output=True)
                    deadline = wait_until(lambda: read_deadline(timers), 10, "the timer did not start")
                index = wait_until(lambda: recorder.first_loud(deadline - 1.0), 20, f"{kind}: no alarm heard")
                time.sleep(Recorder.WINDOW)  # for the chunks after it
                delays = [recorder.wall(heard) - clicked for clicked, heard in clicks]
                delay = min(delays)
                onset = recorder.wall(index) - silent_lead - deadline - delay
                results[kind].append((onset, delay))
                print(f"  {kind}: onset {1000 * onset:+.1f} ms after the deadline (click delay "
                      f"{1000 * delay:.1f} ms taken off, its {CLICKS} clicks within "
                      f"{1000 * (max(delays) - min(delays)):.1f} ms)", flush=True)
                process.terminate()
                process.wait()
                shutil.rmtree(directory, ignore_errors=True)
                time.sleep(0.5)
    finally:
        for part in (clicker, recorder):
            if part:
                part.stop()
        for process in reversed(helpers):
            process.terminate()
            process.wait()
        shutil.rmtree(work, ignore_errors=True)

    print()
    print("| timer | onsets after the deadline (ms) | median | goal 0 to 30 ms |")
    print("|---|---|---|---|")
    for kind, figures in results.items():
        onsets = [1000 * onset for onset, _ in figures]
        met = all(0 <= value <= 30 for value in onsets)
        print(f"| {kind} | {', '.join(f'{v:+.0f}' for v in onsets)} | {statistics.median(onsets):+.1f} | "
              f"{'met' if met else 'MISSED'} |")


if __name__ == "__main__":
    main()
