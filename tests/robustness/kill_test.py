#!/usr/bin/env python3
"""Crash safety: the real program is killed (SIGKILL) at random moments of autosaving play, and
after each kill the save must decode, be a state the game had, and have lost at most the step
in flight; the next start continues from it and leaves no temporary file behind.

    kill_test.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --recorder build/tests/robustness/libvelmora_save_recorder.so --content build/content \\
        [--kills 200] [--jobs 6] [--moves 250] [--seed N] [--lang en]

How it knows the states: the play is a deterministic driver script: the walkthrough's first
floor (tests/walkthrough/routes/floor01.txt) played in one run from a new game, then moves of
the random player (monkey.py), each followed by a few frames; the game autosaves after every
touch of the room, every move and every dialog, so most steps save. A reference run plays
it a line at a time with save_recorder preloaded, which keeps every save the game puts in
place, and notes after each line how many there were. A second, unkilled run of the whole
script must make the same saves (else the play is not deterministic and the test says so).

Each kill run plays the same script at full speed on a fresh folder, an `echo` after every line,
and is killed after a random time within the length of a whole run. The last `echo` that came
out says which lines had run: the save on disk must be the last save of those lines or one
that the line in flight made (or no file, before the first save). A save from before that is a
lost save. Kills that land inside a write leave the write's temporary file; they are counted,
to show that the kills reach the writes.

A failure prints the seed and the kill to replay it: --seed N --only K.
"""
from __future__ import annotations

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "walkthrough"))

from live_game import (ACK, PREFERENCES_FILE, SAVE_FILE, LiveGame, Player, ProgramError,  # noqa: E402
                       decode_save, sanitizer_environment, temporary_files)
from monkey import Monkey, touchable_nodes  # noqa: E402
from walkthrough import continue_lines, load_step, read_route, script_lines  # noqa: E402

WALKTHROUGH = HERE.parent / "walkthrough"
ROUTE = WALKTHROUGH / "routes" / "floor01.txt"


def opening(lang: str) -> list[str]:
    """The first lines of the play: the route's steps one after the other, in one program run,
    without their checks (the walkthrough's own test checks them, across restarts)."""
    lines = []
    for name in read_route(ROUTE):
        for line in script_lines(load_step(WALKTHROUGH / "steps", name), lang):
            stripped = line.strip()
            if stripped and not stripped.startswith(("#", "expect ")):
                lines.append(stripped)
    return lines


@dataclass
class Reference:
    """The play and what it saves: `lines` of the script, `saves[i]` the bytes of the i-th save,
    `done[a]` how many saves were in place once the a-th echo came (a = 0: the program had
    started, before the first line)."""
    lines: list[str]
    saves: list[bytes]
    done: list[int]
    seconds: float = 0.0


@dataclass
class KillResult:
    index: int
    delay: float
    lines_run: int = 0
    mid_write: bool = False
    state: int = -1
    problems: list[str] = field(default_factory=list)


def recorder_environment(recorder: Path, record: Path) -> dict[str, str]:
    environment = sanitizer_environment()
    environment["LD_PRELOAD"] = str(recorder)
    environment["VELMORA_SAVE_RECORD"] = str(record)
    # A sanitizer runtime must come first among the libraries; the recorder is preloaded before it.
    environment["ASAN_OPTIONS"] = environment["ASAN_OPTIONS"] + ":verify_asan_link_order=0"
    return environment


def recorded(record: Path) -> list[bytes]:
    return [path.read_bytes() for path in sorted(record.iterdir())]


def make_reference(args, folder: Path) -> Reference:
    """Plays the random player's moves a line at a time, keeping the script and its saves."""
    user, record = folder / "user", folder / "record"
    user.mkdir()
    record.mkdir()
    game = LiveGame(Player(args.velmora, args.content, user, args.lang), "Game",
                    recorder_environment(args.recorder, record))
    monkey = Monkey(args.seed)
    lines: list[str] = []
    done = [len(list(record.iterdir()))]
    try:
        game.run("frames 0")
        done = [len(list(record.iterdir()))]
        pending = opening(args.lang)
        length = len(pending) + 2 * args.moves
        while len(lines) < length:
            if not pending:
                pending = monkey.moves(touchable_nodes(game.run("print")))
            line = pending.pop(0)
            game.run(line)
            lines.append(line)
            done.append(len(list(record.iterdir())))
    finally:
        code = game.close()
    if code != 0:
        raise ProgramError(f"the reference run ended with {code}:\n" + "\n".join(game.log[-20:]))
    return Reference(lines, recorded(record), done)


def script_text(lines: list[str]) -> str:
    """The script of a kill run: the play with an echo after every line, and one before the first."""
    text = [f"echo {ACK} 0"]
    for number, line in enumerate(lines, 1):
        text += [line, f"echo {ACK} {number}"]
    return "\n".join(text) + "\n"


class KilledRun:
    """The program playing the whole script at once; the echoes it wrote are read as they come."""

    def __init__(self, player: Player, script: str, environment: dict[str, str]):
        self.process = subprocess.Popen(player.command("Game"), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=environment)
        self.last_ack = -1
        self.log = b""
        self._threads = [threading.Thread(target=self._write, args=(script.encode(),), daemon=True),
                         threading.Thread(target=self._read, daemon=True),
                         threading.Thread(target=self._read_log, daemon=True)]
        for thread in self._threads:
            thread.start()

    def _write(self, script: bytes) -> None:
        try:
            self.process.stdin.write(script)
            self.process.stdin.close()
        except (BrokenPipeError, OSError):
            pass

    def _read(self) -> None:
        prefix = ACK.encode() + b" "
        for line in self.process.stdout:
            if line.startswith(prefix):
                self.last_ack = int(line[len(prefix):])

    def _read_log(self) -> None:
        self.log = self.process.stderr.read()

    def finish(self, kill: bool) -> int:
        if kill:
            self.process.kill()
        code = self.process.wait()
        for thread in self._threads:
            thread.join(timeout=30)
        return code


def replay_matches(args, reference: Reference, folder: Path) -> None:
    """Unkilled runs of the whole script, as many at once as the kills will run, make the
    reference's saves; the time they take is the span in which the kills fall."""
    def replay(number: int) -> float:
        user, record = folder / f"replay-{number}", folder / f"replay-{number}-record"
        user.mkdir()
        record.mkdir()
        started = time.monotonic()
        run = KilledRun(Player(args.velmora, args.content, user, args.lang), script_text(reference.lines),
                        recorder_environment(args.recorder, record))
        code = run.finish(kill=False)
        took = time.monotonic() - started
        if code != 0 or run.last_ack != len(reference.lines):
            raise ProgramError(f"the whole script ended with {code} after line {run.last_ack}:\n"
                               f"{run.log.decode(errors='replace')[-3000:]}")
        if recorded(record) != reference.saves:
            raise ProgramError("the play is not deterministic: another run of the same script saved other states "
                               f"({len(recorded(record))} saves against {len(reference.saves)})")
        return took

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        times = list(pool.map(replay, range(args.jobs)))
    reference.seconds = sum(times) / len(times)


def allowed_states(reference: Reference, last_ack: int) -> range:
    """The saves a kill after echo `last_ack` may leave: the last one in place by then, up to the
    last one of the line in flight; -1 stands for no save file at all."""
    before = reference.done[last_ack] if last_ack >= 0 else 0
    in_flight = reference.done[min(last_ack + 1, len(reference.done) - 1)]
    return range(before - 1, in_flight)


def check_next_start(args, user: Path, killed: dict | None) -> list[str]:
    """Starts the program again on the killed run's folder: it continues the saved game, its
    load removes what the killed write left, and the save is still the one the kill left. A save
    of a game not yet begun (killed while the first load, or a start over, wrote it) is no game
    to continue: the next start begins a new one and may save it."""
    problems = []
    game = LiveGame(Player(args.velmora, args.content, user, args.lang), "Game")
    room = (killed or {}).get("roomManagerItem", {}).get("rmCurrentRoomItem") or {}
    continuing = bool(killed and killed.get("saved") and room.get("roomId"))
    try:
        for line in (continue_lines(killed, args.lang) if continuing else ["seconds 1.2", "expect active Canvas/TopView"]):
            game.run(line)
        left = temporary_files(user)
        if left:
            problems.append(f"after the next start, temporary files remain: {left}")
    except ProgramError as error:
        problems.append(f"the next start: {error}")
    code = game.close()
    if code != 0:
        problems.append(f"the next start ended with {code}")
    problems += [f"the next start logged: {line}" for line in game.log if line.startswith("[error]")]
    if continuing and (user / SAVE_FILE).is_file():
        after = decode_save(args.save_tool, user / SAVE_FILE)
        if after != killed:
            problems.append("the next start changed the saved game it continued")
    return problems


def kill_once(args, reference: Reference, script: str, index: int, folder: Path) -> KillResult:
    chooser = random.Random(f"{args.seed}/{index}")
    result = KillResult(index, chooser.uniform(0.0, reference.seconds))
    user = folder / f"kill-{index:05}"
    user.mkdir()
    run = KilledRun(Player(args.velmora, args.content, user, args.lang), script, sanitizer_environment())
    time.sleep(result.delay)
    run.finish(kill=True)
    result.lines_run = max(run.last_ack, 0)
    result.mid_write = bool(temporary_files(user))
    save = user / SAVE_FILE
    states = allowed_states(reference, run.last_ack)
    killed = None
    if save.is_file():
        data = save.read_bytes()
        try:
            killed = decode_save(args.save_tool, save)
        except ProgramError as error:
            result.problems.append(str(error))
        matches = [i for i, saved in enumerate(reference.saves) if saved == data]
        inside = [i for i in matches if i in states]
        if inside:
            result.state = inside[-1]
        elif matches and matches[-1] < states.start:
            result.problems.append(f"a save was lost: the file holds save {matches[-1]}, but save {states.start} "
                                   f"was in place when line {run.last_ack} had run")
        else:
            result.problems.append(f"the file holds no state the game had at this point (saves {states.start} to "
                                   f"{states.stop - 1} may be there after line {run.last_ack}; it matches {matches})")
    elif states.start >= 0:
        result.problems.append(f"no save file, but save {states.start} was in place when line {run.last_ack} had run")
    preferences = user / PREFERENCES_FILE
    if preferences.is_file():
        try:
            json.loads(preferences.read_text(encoding="utf-8"))
        except ValueError as error:
            result.problems.append(f"{PREFERENCES_FILE} does not read: {error}")
    if not result.problems:
        result.problems += check_next_start(args, user, killed)
    if not result.problems and not args.keep:
        shutil.rmtree(user)
    return result


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--recorder", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    parser.add_argument("--moves", type=int, default=100, help="moves of the random player after the route")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--only", type=int, default=None, help="run only this kill (to replay a failure)")
    parser.add_argument("--lang", default="en", choices=["en", "ja"])
    parser.add_argument("--keep", action="store_true", help="keep every kill's folder (and print where)")
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1 << 31)
    print(f"kill test: seed {args.seed}", flush=True)

    folder = Path(tempfile.mkdtemp(prefix="velmora-kills-"))
    try:
        reference = make_reference(args, folder)
        replay_matches(args, reference, folder)
        states = len(set(reference.saves))
        print(f"play: {len(reference.lines)} lines, {len(reference.saves)} saves ({states} different states), "
              f"{reference.seconds:.2f} s a run", flush=True)
        script = script_text(reference.lines)
        kills = [args.only] if args.only is not None else range(args.kills)
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda index: kill_once(args, reference, script, index, folder), kills))
    except ProgramError as error:
        print(f"kill test (seed {args.seed}): {error}", file=sys.stderr)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)

    failed = [result for result in results if result.problems]
    lost = sum(1 for result in failed if any("lost" in problem for problem in result.problems))
    print(f"kills: {len(results)}, inside a write (temporary file left): {sum(r.mid_write for r in results)}, "
          f"before the first save: {sum(r.state < 0 for r in results)}, "
          f"states reached: {len({r.state for r in results})}, saves lost: {lost}, failures: {len(failed)}")
    if args.keep:
        print(f"folders kept in {folder}")
    for result in failed:
        print(f"kill {result.index} after {result.delay:.3f} s (line {result.lines_run}): replay with --seed {args.seed} "
              f"--only {result.index}", file=sys.stderr)
        for problem in result.problems:
            print(f"  {problem}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
