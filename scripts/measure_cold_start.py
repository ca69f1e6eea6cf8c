#!/usr/bin/env python3
"""Measures velmora's cold start: the time from starting the program to its first interactive
frame, on the title and on the game view, headless and in a window, each beside the resident
memory of the program.

- Headless: `velmora --headless --scene NAME --script` with a script that runs one frame and
  says so; the time is taken when that line arrives (nothing is drawn: there is no screen). The
  memory is the program's peak, as the system reports it when the program ends.
- Windowed: `velmora --frame-stats --scene NAME` in a window of a virtual display (Xvfb) with
  software OpenGL, as a desktop without a graphics card runs it; the time is taken when the
  program logs that its first frame is on screen. The memory is read then.

The game view is the Game scene of a fresh profile, which takes taps from its first frame (the
start menu over the first room). Every run starts with empty player folders. Each case is run
several times; the median and the slowest are reported. With --program the script measures that
build of the program.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import measure_idle  # noqa: E402  (the virtual display and the program's log lines)

SCENES = {"title": "Title", "game view": "Game"}
READY = "cold-start: first frame run"


def user_dirs(home: str) -> dict[str, str]:
    return {"XDG_DATA_HOME": f"{home}/data", "XDG_CONFIG_HOME": f"{home}/config"}


def headless_run(program: str, scene: str, script: Path) -> tuple[float, float]:
    """(ms to the first frame, peak resident MB) of one headless start."""
    with tempfile.TemporaryDirectory(prefix="velmora-cold-") as home:
        env = dict(os.environ, **user_dirs(home))
        started = time.monotonic()
        process = subprocess.Popen([program, "--headless", "--scene", scene, "--script", str(script)], env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        ready_ms = None
        for line in process.stdout:
            if READY in line and ready_ms is None:
                ready_ms = (time.monotonic() - started) * 1000
        _, status, usage = os.wait4(process.pid, 0)
        if ready_ms is None or status != 0:
            sys.exit(f"cold-start: the headless {scene} did not run its first frame (status {status})")
        return ready_ms, usage.ru_maxrss / 1024


def windowed_run(program: str, scene: str, display: str) -> tuple[float, float]:
    """(ms to the first frame on screen, resident MB then) of one start in a window."""
    with tempfile.TemporaryDirectory(prefix="velmora-cold-") as home:
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", **user_dirs(home))
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        run = measure_idle.Program([program, "--frame-stats", "--scene", scene], env)
        try:
            if run.read_until(time.monotonic() + 30, lambda line: "first frame is on screen" in line) is None:
                sys.exit(f"cold-start: no frame of {scene} on screen within 30 s")
            ready_ms = (run.lines[-1][0] - run.started) * 1000
            rss = measure_idle.resident_mb(run.process.pid)
        finally:
            run.stop()
        return ready_ms, rss


def report(mode: str, screen: str, runs: list[tuple[float, float]]) -> None:
    times = [t for t, _ in runs]
    memory = [m for _, m in runs]
    print(f"{mode:9} {screen:10} first frame {statistics.median(times):6.0f} ms median, {max(times):6.0f} ms slowest"
          f"   resident {statistics.median(memory):5.0f} MB")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the velmora program to measure")
    parser.add_argument("--runs", type=int, default=5, help="starts of each case (default 5)")
    parser.add_argument("--headless-only", action="store_true", help="leave out the windowed starts")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="velmora-cold-script-") as folder:
        script = Path(folder) / "first_frame.txt"
        script.write_text(f"frames 1\necho {READY}\n")
        for screen, scene in SCENES.items():
            report("headless", screen, [headless_run(options.program, scene, script) for _ in range(options.runs)])

    if options.headless_only:
        return 0
    if subprocess.run(["which", "Xvfb"], capture_output=True).returncode != 0:
        sys.exit("cold-start: Xvfb is missing (scripts/install-deps.sh measure installs it)")
    display = measure_idle.free_display()
    xvfb = measure_idle.start_xvfb(display)
    try:
        for screen, scene in SCENES.items():
            report("windowed", screen, [windowed_run(options.program, scene, display) for _ in range(options.runs)])
    finally:
        xvfb.terminate()
        xvfb.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
