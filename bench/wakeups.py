#!/usr/bin/env python3
"""What the program costs the desktop while it sits there: processor time and wake-ups
(voluntary + involuntary context switches, summed over the threads in /proc/PID/task) of
the program, and what it makes the X server (Xvfb), the window manager (openbox) and the
sound server (PulseAudio on a null sink) spend, for these states:

  idle                one timer, stopped
  one counting        one timer running, an hour left
  five counting       five timers running
  one ringing, muted  one timer ringing, sound muted
  one ringing         one timer ringing, its alarm sound looping
  five ringing        five timers ringing, the sound looping

against the minimal Qt window of bench/window (idle, and counting an hour down in its
title once a second: the floor of a title that shows the seconds) and KDE's KTimer with
one job counting (installed here with apt-get when it is missing). Every case runs ROUNDS times,
the cases taking turns within each round so that a busy moment of the machine falls on
all of them alike; each figure printed is the median of its rounds. Then the per-thread
breakdown of each case and the ratios to KTimer and the goals.

  bench/wakeups.py BUILD_DIR [--before OTHER_BUILD_OR_DIR] [--seconds S] [--rounds R]
                   [--cpu N]

BUILD_DIR holds src/app/tarnbell (and the sound module and sounds beside it), or is a
directory with tarnbell in it; --before adds a second program, measured in the same
rounds, so that a change is measured against the build before it. --cpu N pins every
program measured to processor N (taskset), so that its threads do not wake each other
across processors.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timedelta, timezone

HZ = os.sysconf("SC_CLK_TCK")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def threads(pid):
    """{tid: (name, cpu ticks, switches)} of a live process; {} when it is gone."""
    result = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return result
    for tid in tids:
        base = f"/proc/{pid}/task/{tid}"
        try:
            with open(f"{base}/stat") as f:
                stat = f.read()
            with open(f"{base}/status") as f:
                status = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1 : stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2 :].split()
        ticks = int(fields[11]) + int(fields[12])  # utime, stime
        switches = 0
        for line in status.splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                switches += int(line.split()[1])
        result[int(tid)] = (name, ticks, switches)
    return result


def delta(before, after, seconds):
    """Per thread name: (CPU % of one core, wake-ups per second) over the interval. A thread
    that came during the interval counts from 0."""
    by_name = {}
    for tid, (name, ticks, switches) in after.items():
        _, t0, s0 = before.get(tid, (name, 0, 0))
        cpu, wakes = by_name.get(name, (0.0, 0.0))
        by_name[name] = (cpu + 100.0 * (ticks - t0) / HZ / seconds, wakes + (switches - s0) / seconds)
    return by_name


def resident_mb(pid):
    """The process's resident memory (VmRSS) in MB; 0 when it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def total(by_name):
    return (sum(c for c, _ in by_name.values()), sum(w for _, w in by_name.values()))


class Desktop:
    """Xvfb, openbox, a private session bus and PulseAudio on a null sink, all in a
    temporary directory, stopped by their process ids at the end."""

    def __init__(self, work):
        self.work = work
        self.helpers = []
        self.env = dict(os.environ)
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.env.pop(name, None)

    def start(self, args, **kw):
        process = subprocess.Popen(args, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
        self.helpers.append(process)
        return process

    def wait_for(self, args, what, limit=30):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if subprocess.run(args, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
                return
            time.sleep(0.1)
        sys.exit(f"wakeups: {what} did not start")

    def up(self):
        read, write = os.pipe()
        self.xvfb = self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                               pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as f:
            self.env["DISPLAY"] = ":" + f.readline().strip()
        bus = os.path.join(self.work, "bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={bus}"
        self.start(["dbus-daemon", "--session", "--nofork", f"--address=unix:path={bus}"])
        self.wait_for(["dbus-send", "--session", "--dest=org.freedesktop.DBus", "--print-reply", "/",
                       "org.freedesktop.DBus.GetId"], "the session bus")
        self.openbox = self.start(["openbox", "--sm-disable"])
        self.wait_for(["wmctrl", "-m"], "openbox")
        socket = os.path.join(self.work, "pulse-socket")
        self.pulse = self.start(["pulseaudio", "--daemonize=no", "--use-pid-file=no", "--system=no",
                                 "--exit-idle-time=-1", "-n",
                                 f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1",
                                 "--load=module-null-sink sink_name=bench"])
        self.env["PULSE_SERVER"] = f"unix:{socket}"
        self.wait_for(["pactl", "info"], "the sound server")

    def down(self):
        for process in reversed(self.helpers):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def servers(self):
        return {"X server": self.xvfb.pid, "window manager": self.openbox.pid, "sound server": self.pulse.pid}


def wall_iso(delta_seconds):
    moment = datetime.now(timezone.utc) + timedelta(seconds=delta_seconds)
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + f"{moment.microsecond // 1000:03d}Z"


def tarnbell_case(state, count, muted):
    """The files that put a copy of the program into a state at start: settings.dat with
    the alarm sound on or muted, timers.dat with count timers, running ones all on the same
    fraction of a second (as timers started together tick together)."""

    def prepare(directory):
        with open(os.path.join(directory, "settings.dat"), "w", newline="") as f:
            f.write("SoundTurn=0\r\n" if muted else "SoundTurn=1\r\nAlarmWav=alarm01\r\n")
        # The alarm at full volume from its start, never silenced: the plain loop.
        with open(os.path.join(directory, "alarm.dat"), "w") as f:
            f.write("Volume=100\nGraduallyLouder=0\nSilenceAfter=0\n")
        lines = [f"TarnbellTimers=1", f"SlotCount={count}"]
        for i in range(count):
            if state == "stopped":
                lines.append("Slot=stopped 1:00:00 -")
            elif state == "running":
                lines.append(f"Slot=running 1:00:00 {wall_iso(3600 - 60 * i)}")
            else:
                lines.append(f"Slot=ringing 0:01:00 {wall_iso(-1)}")
        with open(os.path.join(directory, "timers.dat"), "w") as f:
            f.write("\n".join(lines) + "\n")

    return prepare


def ktimer_prepare(home):
    """KTimer with a home of its own whose configuration holds one job of an hour, started:
    it counts from its start."""
    config = os.path.join(home, ".config")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "ktimerrc"), "w") as f:
        f.write("[Jobs]\nNumber=1\n\n[Job0]\nCommand=true\nConsecutive=false\nDelay=3600\n"
                "Counter=3600\nLoop=false\nOneInstance=true\nState=2\n")
    return ["ktimer"], {"HOME": home, "XDG_CONFIG_HOME": config}


def install_ktimer():
    if shutil.which("ktimer"):
        return True
    print("wakeups: installing ktimer (apt-get)", flush=True)
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    for _ in range(30):  # another apt may hold the lock for a while
        if subprocess.run(sudo + ["apt-get", "install", "-y", "-q", "--no-install-recommends", "ktimer"],
                          env=env).returncode == 0:
            return True
        time.sleep(10)
    return False


def window_of(desktop, pid, limit=60):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "."],
                               env=desktop.env, capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.strip():
            return True
        time.sleep(0.1)
    return False


def measure(desktop, case, seconds, cpu):
    """Starts the case's program, lets it settle, and reads every process over the interval."""
    directory = tempfile.mkdtemp(dir=desktop.work)
    args, own_env = case["prepare"](directory)
    env = dict(desktop.env, **own_env)
    if cpu is not None:
        args = ["taskset", "-c", str(cpu)] + args
    process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=directory)
    try:
        if not window_of(desktop, process.pid):
            return None
        time.sleep(3)  # start-up done: fonts, the sound module, the first frames
        pids = dict(desktop.servers(), program=process.pid)
        before = {name: threads(pid) for name, pid in pids.items()}
        t0 = time.monotonic()
        time.sleep(seconds)
        after = {name: threads(pid) for name, pid in pids.items()}
        elapsed = time.monotonic() - t0
        figures = {name: delta(before[name], after[name], elapsed) for name in pids}
        figures["rss"] = resident_mb(process.pid)
        return figures
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(directory, ignore_errors=True)


def program_dir(path):
    for candidate in (os.path.join(path, "src", "app"), path):
        if os.path.isfile(os.path.join(candidate, "tarnbell")):
            return candidate
    sys.exit(f"wakeups: no tarnbell in {path}")


def copy_program(source):
    def prepare(directory):
        for name in os.listdir(source):
            if name == "tarnbell" or name.endswith((".so", ".wav")):
                shutil.copy2(os.path.join(source, name), directory)
        return [os.path.join(directory, "tarnbell")], {}

    return prepare


def cases_for(label, source):
    states = [("idle", "stopped", 1, False), ("one counting", "running", 1, False),
              ("five counting", "running", 5, False), ("one ringing, muted", "ringing", 1, True),
              ("one ringing", "ringing", 1, False), ("five ringing", "ringing", 5, False)]
    result = []
    for name, state, count, muted in states:
        copy = copy_program(source)
        files = tarnbell_case(state, count, muted)

        def prepare(directory, copy=copy, files=files):
            files(directory)
            return copy(directory)

        result.append({"name": f"{label}, {name}", "prepare": prepare})
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--before")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--cpu", type=int)
    parser.add_argument("--only", help="measure only the cases whose name holds this text")
    options = parser.parse_args()

    build = os.path.abspath(options.build)
    cases = cases_for("Tarnbell", program_dir(build))
    if options.before:
        cases += cases_for("before", program_dir(os.path.abspath(options.before)))
    minimal = os.path.join(build, "bench", "minimal_window")
    if os.path.isfile(minimal):
        cases.append({"name": "minimal Qt window", "prepare": lambda d: ([minimal], {})})
        # The floor for a title that shows the seconds: the desktop's part of it is the
        # window manager's redrawing, whatever the program does.
        cases.append({"name": "minimal Qt window, retitled each second",
                      "prepare": lambda d: ([minimal, "--retitle"], {})})
    if install_ktimer():
        cases.append({"name": "KTimer, one counting", "prepare": ktimer_prepare})
    else:
        print("wakeups: ktimer could not be installed; measured without it")

    if options.only:
        cases = [case for case in cases if options.only in case["name"]]
    work = tempfile.mkdtemp(prefix="tarnbell-wakeups-")
    desktop = Desktop(work)
    results = {case["name"]: [] for case in cases}
    try:
        desktop.up()
        print(f"wakeups: {options.rounds} rounds of {len(cases)} cases, {options.seconds:g} s each; "
              f"load average {os.getloadavg()[0]:.1f}", flush=True)
        for round_number in range(options.rounds):
            for case in cases:
                figures = measure(desktop, case, options.seconds, options.cpu)
                if figures is None:
                    print(f"wakeups: {case['name']}: no window", flush=True)
                    continue
                results[case["name"]].append(figures)
                program = total(figures["program"])
                print(f"  round {round_number + 1}: {case['name']}: {program[0]:.2f} % CPU, "
                      f"{program[1]:.1f} wake-ups/s", flush=True)
        print(f"load average at the end {os.getloadavg()[0]:.1f}")
    finally:
        desktop.down()
        shutil.rmtree(work, ignore_errors=True)
    report(results)


def median_of(rounds, process, thread=None):
    """Median over the rounds of a process's (CPU %, wake-ups/s), or of one thread name's."""
    values = []
    for figures in rounds:
        by_name = figures[process]
        values.append(total(by_name) if thread is None else by_name.get(thread, (0.0, 0.0)))
    return (statistics.median(v[0] for v in values), statistics.median(v[1] for v in values))


def report(results):
    servers = ["X server", "window manager", "sound server"]
    print()
    print("| program, state | CPU | wake-ups/s | X server | window manager | X + WM | sound server | memory |")
    print("|---|---|---|---|---|---|---|---|")
    for name, rounds in results.items():
        if not rounds:
            continue
        cpu, wakes = median_of(rounds, "program")
        x, wm, sound = (median_of(rounds, s)[1] for s in servers)
        rss = statistics.median(figures["rss"] for figures in rounds)
        print(f"| {name} | {cpu:.2f} % | {wakes:.1f} | {x:.1f} | {wm:.1f} | {x + wm:.1f} | {sound:.1f} | "
              f"{rss:.1f} MB |")

    print()
    print("Per thread (wake-ups/s, CPU ms/s), medians:")
    for name, rounds in results.items():
        if not rounds:
            continue
        names = sorted({t for figures in rounds for t in figures["program"]})
        parts = []
        for thread in names:
            cpu, wakes = median_of(rounds, "program", thread)
            if wakes >= 0.05 or cpu >= 0.005:
                parts.append(f"{thread} {wakes:.1f}/s {10 * cpu:.2f} ms/s")
        print(f"- {name}: " + ("; ".join(parts) if parts else "nothing"))

    def figure(name, process="program"):
        rounds = results.get(name)
        return median_of(rounds, process) if rounds else None

    print()
    print("Ratios and goals:")
    ktimer = figure("KTimer, one counting")
    for label in ("Tarnbell", "before"):
        if not all(results.get(f"{label}, {state}") for state in
                   ("idle", "one counting", "five counting", "one ringing", "five ringing")):
            continue
        checks = []
        for state in ("one counting", "five counting"):
            cpu, wakes = figure(f"{label}, {state}")
            x = figure(f"{label}, {state}", "X server")[1] + figure(f"{label}, {state}", "window manager")[1]
            checks.append((f"{state}: wake-ups {wakes:.1f}/s", wakes <= 3))
            checks.append((f"{state}: X server + window manager {x:.1f}/s", x <= 4))
            if ktimer and ktimer[1] > 0:
                checks.append((f"{state}: CPU {cpu:.2f} % = {cpu / max(ktimer[0], 1e-9):.2f} x KTimer's, "
                               f"wake-ups {wakes / max(ktimer[1], 1e-9):.2f} x", cpu <= ktimer[0]))
        for state, most in (("one ringing", 1.0), ("five ringing", 1.5)):
            cpu, wakes = figure(f"{label}, {state}")
            sound = figure(f"{label}, {state}", "sound server")[1]
            checks.append((f"{state}: wake-ups {wakes:.1f}/s", wakes <= 35))
            checks.append((f"{state}: sound server {sound:.1f}/s", sound <= 15))
            checks.append((f"{state}: CPU {cpu:.2f} %", cpu <= most))
        cpu, wakes = figure(f"{label}, idle")
        checks.append((f"idle: CPU {cpu:.3f} %, wake-ups {wakes:.2f}/s", wakes < 0.05 and cpu < 0.005))
        minimal = results.get("minimal Qt window")
        if minimal:
            base = statistics.median(figures["rss"] for figures in minimal)
            for state in ("idle", "one counting"):
                rss = statistics.median(figures["rss"] for figures in results[f"{label}, {state}"])
                checks.append((f"{state}: memory {rss:.1f} MB = {rss / base:.2f} x the minimal window's", rss <= 1.2 * base))
        print(f"{label}:")
        for text, met in checks:
            print(f"  {'ok  ' if met else 'MISS'} {text}")
    floor = "minimal Qt window, retitled each second"
    if results.get(floor):
        cpu, wakes = figure(floor)
        x = figure(floor, "X server")[1] + figure(floor, "window manager")[1]
        print(f"The floor of a title showing the seconds ({floor}): {cpu:.2f} % CPU, "
              f"wake-ups {wakes:.1f}/s, X server + window manager {x:.1f}/s")


if __name__ == "__main__":
    main()
