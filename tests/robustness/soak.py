#!/usr/bin/env python3
"""A random-tap soak: the real program played by the random player (monkey.py), taps and drags
at random points and on whatever each screen shows (the title, the views, popups, puzzles, the
inventory), with random restarts: some end the program as a player would, some kill it, some
start again at the title. It fails when the program crashes or stops answering, when a run
ends with another status than 0, when a log line is an error, or when the memory grows.

    soak.py --velmora build/app/velmora --content build/content [--seconds 45] [--seed N]

How the memory is judged: the resident memory (RSS) is read every SAMPLE moves. The first run
starts a new game at once and is not restarted before FIRST_RUN moves; by half of them it has
loaded the screens random play reaches (the game view, the rooms and popups near the start).
From then on, in that run and every later one, no reading may rise more than --rss-growth-mib
above the highest reading before it: a program that keeps memory it does not give back shows
there.
The first and last figures of the whole soak are reported beside the taps and restarts.

A failure prints the seed; the same seed plays the same moves again.
"""
from __future__ import annotations

import argparse
import random
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from live_game import LiveGame, Player, ProgramError  # noqa: E402
from monkey import Monkey, touchable_nodes  # noqa: E402

SAMPLE = 25
# The chance after each move that the player leaves: a restart every 200 moves or so.
RESTART_CHANCE = 1 / 200
FIRST_RUN = 600
# The first run goes into a new game at once, so that its readings hold the game view's memory.
FIRST_RUN_OPENING = ["seconds 1.2", "tap Canvas/TopView/StartButton", "seconds 3"]


@dataclass
class Figures:
    taps: int = 0
    drags: int = 0
    keys: int = 0
    restarts: int = 0
    kills: int = 0
    runs: int = 0
    rss_first_kib: int = 0
    rss_last_kib: int = 0
    rss_peak_kib: int = 0
    problems: list[str] = field(default_factory=list)

    def count(self, move: str) -> None:
        word = move.split()[0]
        if word == "tap":
            self.taps += 1
        elif word == "drag":
            self.drags += 1
        elif word == "key":
            self.keys += 1

    def rss(self, kib: int) -> None:
        self.rss_first_kib = self.rss_first_kib or kib
        self.rss_last_kib = kib
        self.rss_peak_kib = max(self.rss_peak_kib, kib)


def error_lines(log: list[str]) -> list[str]:
    return [line for line in log if line.startswith("[error]")]


def play_run(args, player: Player, chooser: random.Random, monkey: Monkey, figures: Figures, deadline: float) -> None:
    """One program run, from its start to a restart (or the end of the soak)."""
    first = figures.runs == 0
    scene = "Game" if first else chooser.choice(["Title", "Game", "Game"])
    game = LiveGame(player, scene)
    figures.runs += 1
    moves = 0
    killed = False
    try:
        for line in FIRST_RUN_OPENING if first else ["frames 1"]:
            game.run(line)
        while time.monotonic() < deadline:
            for line in monkey.moves(touchable_nodes(game.run("print"))):
                figures.count(line)
                game.run(line)
            moves += 1
            if moves % SAMPLE == 0:
                kib = game.rss_kib()
                highest = figures.rss_peak_kib
                judged = figures.runs > 1 or moves > FIRST_RUN // 2
                figures.rss(kib)
                if judged and kib - highest > args.rss_growth_mib * 1024:
                    figures.problems.append(f"run {figures.runs} ({scene}): RSS rose to {kib} KiB after {moves} "
                                            f"moves, above the {highest} KiB the soak had needed before")
                    break
            if (figures.runs > 1 or moves >= FIRST_RUN) and chooser.random() < RESTART_CHANCE:
                figures.restarts += 1
                if chooser.random() < 0.3:
                    figures.kills += 1
                    killed = True
                break
    except ProgramError as error:
        figures.problems.append(f"run {figures.runs} ({scene}) after {moves} moves: {error}")
    if killed:
        game.kill()
    else:
        code = game.close()
        if code != 0:
            figures.problems.append(f"run {figures.runs} ({scene}) ended with {code}")
    figures.problems += [f"run {figures.runs} ({scene}) logged: {line}" for line in error_lines(game.log)]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--seconds", type=float, default=45.0)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--lang", default=None, choices=["en", "ja"], help="default: each run picks one")
    parser.add_argument("--rss-growth-mib", type=float, default=24.0)
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1 << 31)
    print(f"soak: seed {args.seed}, {args.seconds:.0f} s", flush=True)

    chooser = random.Random(f"{args.seed}/restarts")
    monkey = Monkey(args.seed)
    figures = Figures()
    started = time.monotonic()
    deadline = started + args.seconds
    with tempfile.TemporaryDirectory(prefix="velmora-soak-") as folder:
        while time.monotonic() < deadline and not figures.problems:
            player = Player(args.velmora, args.content, Path(folder), args.lang or chooser.choice(["en", "ja"]))
            play_run(args, player, chooser, monkey, figures, deadline)
    took = time.monotonic() - started
    print(f"soak (seed {args.seed}): {took:.0f} s, {figures.runs} runs, {figures.taps} taps, {figures.drags} drags, {figures.keys} keys, "
          f"{figures.restarts} restarts ({figures.kills} of them kills), RSS first {figures.rss_first_kib} KiB, "
          f"last {figures.rss_last_kib} KiB, peak {figures.rss_peak_kib} KiB")
    if figures.problems:
        print(f"soak failed (replay with --seed {args.seed}):", file=sys.stderr)
        for problem in figures.problems:
            print(f"  {problem}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
