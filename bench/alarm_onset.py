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
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timezone

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from sinkrecorder import Recorder, click, lead_in, read_deadline, wait_until  # noqa: E402

CLICKS = 5  # calibration clicks before each run


def wall_iso(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + f"{moment.microsecond // 1000:03d}Z"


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
    recorder = None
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
        recorder = Recorder("bench", env)
        silent_lead = lead_in(os.path.join(source, "alarm01.wav"))
        print(f"alarm_onset: alarm01.wav's lead-in {1000 * silent_lead:.1f} ms; load average "
              f"{os.getloadavg()[0]:.1f}", flush=True)
        # The sink's first stream after the start comes late; the clicks measure the next ones.
        first = click(time.time() + 0.5, env)
        wait_until(lambda: recorder.first_loud(first - 0.05), 10, "the first click was not heard")
        time.sleep(0.5)

        for run in range(options.runs):
            for kind in ("run", "restored"):
                # Calibration: a click's delay from its instant to the recording (the sink,
                # the monitor and the recorder together), the least of five: a busy machine
                # only ever adds to it (pacat woken late), never takes off.
                clicks = []
                for _ in range(CLICKS):
                    clicked = click(time.time() + 0.5, env)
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
        if recorder:
            recorder.stop()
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
