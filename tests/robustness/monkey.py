"""A random player: taps and drags at random points of the screen and on random things it shows
(buttons, objects of a view, popups, puzzle parts), read from the driver's `print` of the whole
scene. The same seed and the same screens give the same moves, so a run can be replayed.
"""
from __future__ import annotations

import random
import re
from dataclasses import dataclass

WIDTH, HEIGHT = 750, 1334
# The room band of the game view, where taps reach a view's objects.
ROOM_TOP, ROOM_BOTTOM = 167, 1167
# Components a player can reach by touching their node.
TOUCHED = re.compile(r"^(TouchEvent|Button|BoxCollider2D|GimmickController\d+)$")
PRINTED = re.compile(r"^( *)(.+?) (active|inactive) \([^)]*\)(?: \[(.*)\])?$")
# Frames to wait after a move: mostly short, now and then long enough for a fade or a puzzle.
WAITS = [1, 1, 2, 3, 5, 8, 12, 20, 30, 60, 90]
KEYS = ["Escape", "Enter", "Left", "Right", "Tab", "1", "2"]


@dataclass(frozen=True)
class Shown:
    path: str
    components: tuple[str, ...]


def touchable_nodes(printed: list[str]) -> list[Shown]:
    """The nodes of a `print` (without a path) that are active in the hierarchy, carry something
    a touch reaches and can be named by a path: each node on the way has no blank in its name and
    is the first of its name among its siblings, as a path finds it."""
    found = []
    # For each depth: the path of the node there (None when no path reaches it), whether it is
    # active in the hierarchy, and the names of its children seen so far.
    stack: list[tuple[str | None, bool, set[str]]] = [("", True, set())]
    for line in printed:
        match = PRINTED.match(line)
        if not match:
            continue
        depth = len(match.group(1)) // 2
        if depth >= len(stack):
            continue
        del stack[depth + 1:]
        parent_path, parent_active, siblings = stack[-1]
        name = match.group(2)
        reachable = parent_path is not None and " " not in name and name not in siblings
        siblings.add(name)
        path = (f"{parent_path}/{name}" if parent_path else name) if reachable else None
        active = parent_active and match.group(3) == "active"
        stack.append((path, active, set()))
        components = tuple(part.strip() for part in (match.group(4) or "").split(",") if part.strip())
        if path and active and depth > 0 and any(TOUCHED.match(part) for part in components):
            found.append(Shown(path, components))
    return found


class Monkey:
    """Chooses the next moves from what the screen shows."""

    def __init__(self, seed: int):
        self.random = random.Random(seed)

    def point(self, band: bool = False) -> tuple[int, int]:
        top, bottom = (ROOM_TOP, ROOM_BOTTOM) if band else (0, HEIGHT)
        return self.random.randrange(WIDTH), self.random.randrange(top, bottom)

    def pick(self, shown: list[Shown]) -> str:
        """A node's path: first a parent of shown nodes, then one of its children, so that twenty
        inventory cells weigh as much as one view's objects."""
        groups: dict[str, list[str]] = {}
        for node in shown:
            groups.setdefault(node.path.rpartition("/")[0], []).append(node.path)
        return self.random.choice(groups[self.random.choice(sorted(groups))])

    def moves(self, shown: list[Shown]) -> list[str]:
        """One move and the wait after it, as driver commands."""
        roll = self.random.random()
        if shown and roll < 0.45:
            move = f"tap {self.pick(shown)}"
        elif roll < 0.65:
            move = "tap {} {}".format(*self.point(band=True))
        elif roll < 0.80:
            move = "tap {} {}".format(*self.point())
        elif roll < 0.97:
            frames = self.random.randrange(1, 25)
            if shown and self.random.random() < 0.5:
                move = "drag {} {} {} {}".format(self.pick(shown), *self.point(), frames)
            else:
                move = "drag {} {} {} {} {}".format(*self.point(), *self.point(), frames)
        else:
            move = f"key {self.random.choice(KEYS)}"
        return [move, f"frames {self.random.choice(WAITS)}"]
