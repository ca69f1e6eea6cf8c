#!/usr/bin/env python3
"""Measures what a still screen of velmora costs: start-up time to the first frame on screen,
then, once the screen has settled, the share of one core the program uses over a span of
seconds, the frames it draws in that span, and its resident memory at the end.

It runs the program in a window of a virtual display (Xvfb) with software OpenGL, as a desktop
without a graphics card would, and reads the program's --frame-stats lines. Arguments after
"--" go to the program and choose the screen, for example:

    measure_idle.py --program build/app/velmora -- --content tests/fixtures/gallery --scene Gallery

With --tap X,Y,SECONDS (repeated) it taps the window at the design point (X, Y), SECONDS after
the first frame or the tap before, to reach a screen that starts behind others (xdotool).
"""
import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid: int) -> float:
    """User plus system time of a process so far."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def resident_mb(pid: int) -> float:
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0.0


def free_display() -> str:
    for number in range(90, 200):
        if not Path(f"/tmp/.X11-unix/X{number}").exists() and not Path(f"/tmp/.X{number}-lock").exists():
            return f":{number}"
    sys.exit("measure: no free display number between :90 and :199")


def start_xvfb(display: str) -> subprocess.Popen:
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = Path(f"/tmp/.X11-unix/X{display[1:]}")
    deadline = time.monotonic() + 10
    while not socket.exists():
        if xvfb.poll() is not None or time.monotonic() > deadline:
            sys.exit(f"measure: Xvfb did not start on {display}")
        time.sleep(0.05)
    return xvfb


class Program:
    """The program with its log lines read as they come, each with the time it arrived."""

    def __init__(self, command: list[str], env: dict[str, str]):
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.lines: list[tuple[float, str]] = []

    def read_until(self, moment: float, stop=None) -> str | None:
        """Collects log lines until `moment` (monotonic), or until a line for which `stop` is true."""
        while True:
            left = moment - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self.process.stderr], [], [], left)
            if not ready:
                continue
            line = self.process.stderr.readline()
            if line == "":
                sys.exit("measure: the program ended early:\n" + "".join(text for _, text in self.lines))
            self.lines.append((time.monotonic(), line))
            if stop is not None and stop(line):
                return line

    def stop(self) -> None:
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def tap_at(pid: int, env: dict[str, str], x: float, y: float) -> None:
    """A click at a point of the design screen, letterboxed into the program's window."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)], env=env,
                            capture_output=True, text=True, check=True).stdout.split()[0]
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env, capture_output=True,
                              text=True, check=True).stdout
    size = dict(line.split("=", 1) for line in geometry.split())
    width, height = int(size["WIDTH"]), int(size["HEIGHT"])
    scale = min(width / 750, height / 1334)
    wx, wy = (width - 750 * scale) / 2 + x * scale, (height - 1334 * scale) / 2 + y * scale
    subprocess.run(["xdotool", "mousemove", "--window", window, str(round(wx)), str(round(wy)), "click", "1"],
                   env=env, check=True)


def drawn_per_second(lines: list[tuple[float, str]], start: float, end: float) -> list[tuple[int, int]]:
    """(frames run, frames drawn) of each once-a-second stats line that arrived within the span."""
    counts = []
    for moment, line in lines:
        if start < moment <= end and "frames: " in line and " drawn in the last second" in line:
            words = line.split("frames: ", 1)[1].split()
            counts.append((int(words[0]), int(words[2])))
    return counts


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the velmora program to measure")
    parser.add_argument("--settle", type=float, default=3.0, help="seconds after the first frame before measuring")
    parser.add_argument("--seconds", type=float, default=10.0, help="length of the measured span")
    parser.add_argument("--tap", action="append", default=[], metavar="X,Y,SECONDS",
                        help="tap the design point (X, Y) SECONDS after the first frame or the tap before")
    parser.add_argument("args", nargs="*", help="the program's own options (after --)")
    options = parser.parse_args()
    taps = [tuple(float(v) for v in tap.split(",")) for tap in options.tap]
    if any(len(tap) != 3 for tap in taps):
        sys.exit("measure: --tap takes X,Y,SECONDS")
    for tool in ["Xvfb"] + (["xdotool"] if taps else []):
        if shutil.which(tool) is None:
            sys.exit(f"measure: {tool} is missing (scripts/install-deps.sh measure installs it)")

    display = free_display()
    xvfb = start_xvfb(display)
    with tempfile.TemporaryDirectory(prefix="velmora-measure-") as home:
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1",
                   XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        program = Program([options.program, "--frame-stats", *options.args], env)
        try:
            first = program.read_until(time.monotonic() + 30, lambda line: "first frame is on screen" in line)
            if first is None:
                sys.exit("measure: no frame on screen within 30 s")
            first_frame_ms = (program.lines[-1][0] - program.started) * 1000
            for x, y, seconds in taps:
                program.read_until(time.monotonic() + seconds)
                tap_at(program.process.pid, env, x, y)
            program.read_until(time.monotonic() + options.settle)
            cpu_before, xvfb_before, start = cpu_seconds(program.process.pid), cpu_seconds(xvfb.pid), time.monotonic()
            program.read_until(start + options.seconds)
            cpu_after, xvfb_after, end = cpu_seconds(program.process.pid), cpu_seconds(xvfb.pid), time.monotonic()
            rss = resident_mb(program.process.pid)
        finally:
            program.stop()
            xvfb.terminate()
            xvfb.wait()

    span = end - start
    counts = drawn_per_second(program.lines, start, end)
    run = sum(c[0] for c in counts)
    drawn = sum(c[1] for c in counts)
    seconds = max(len(counts), 1)
    print(f"screen: {' '.join(options.args) or '(the start scene)'}")
    print(f"start-up to the first frame: {first_frame_ms:.0f} ms")
    print(f"idle over {span:.1f} s: {100 * (cpu_after - cpu_before) / span:.1f} % of one core "
          f"(Xvfb {100 * (xvfb_after - xvfb_before) / span:.1f} %), "
          f"{run / seconds:.1f} frames run and {drawn / seconds:.1f} drawn a second")
    print(f"resident memory: {rss:.0f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
