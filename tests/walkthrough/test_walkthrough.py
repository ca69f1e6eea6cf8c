"""The walkthrough runner's own checks, without the program: a runner that let a wrong save or a
failed line through would pass every route."""
from __future__ import annotations

import contextlib
import dataclasses
import io
import tempfile
import unittest
from pathlib import Path

from run_walkthrough import play_shared
from walkthrough import (PicturesMissing, WalkthroughError, check_save, continue_lines, hint_expectations,
                         missing_pictures, output_problems, parse_step, read_route, read_steps_table, script_lines)

WALKTHROUGH = Path(__file__).resolve().parents[2] / "docs" / "WALKTHROUGH.md"

STEP = """# a step
tap Canvas/Thing
en: expect text Canvas/Label Hello
ja: expect text Canvas/Label こんにちは
#> shot looking
#> hint hint004
#> flag bg_game01_01 Matches Object item009
#> no-flag ke005
#> items item009 item003
#> view bg_game01_01a
"""


def save(items=(), flags=None, view="bg_game01_01a", parent="bg_game01_01"):
    return {
        "itemDatas": [{"keyId": item, "keyIconFileName": item + "i"} for item in items],
        "roomManagerItem": {"rmCurrentParentRoomName": parent,
                            "rmCurrentRoomItem": {"roomId": view, "roomNameJP": "安置台の下", "roomNameEN": "Under the Slab"}},
        "gameBoolDatas": flags or {},
    }


HINTS = {"hint004": ["-item001", "+ke003", "+item003"]}
GOOD_FLAGS = {"bg_game01_01 Matches Object item009": True, "ke003": True, "ke005": False}


class StepScript(unittest.TestCase):
    def test_each_language_runs_its_own_lines_and_keeps_the_line_numbers(self):
        step = parse_step("s", STEP)
        english = script_lines(step, "en")
        japanese = script_lines(step, "ja")
        self.assertEqual(len(english), len(step.lines))
        self.assertEqual(english[2:4], ["expect text Canvas/Label Hello", ""])
        self.assertEqual(japanese[2:4], ["", "expect text Canvas/Label こんにちは"])
        self.assertEqual(english[1], "tap Canvas/Thing")

    def test_a_shot_is_a_comment_unless_screenshots_are_taken(self):
        step = parse_step("s", STEP)
        self.assertEqual(script_lines(step, "en")[4], "#> shot looking")
        self.assertEqual(script_lines(step, "ja", "/out/ja_")[4], "screenshot /out/ja_looking.png")

    def test_checks_are_read_with_their_lines_and_unknown_ones_refused(self):
        step = parse_step("s", STEP)
        self.assertEqual([(c.kind, c.value, c.line) for c in step.checks][1:3],
                         [("hint", "hint004", 6), ("flag", "bg_game01_01 Matches Object item009", 7)])
        for bad in ("#> flags ke001", "#> flag", "#> view"):
            with self.assertRaises(WalkthroughError, msg=bad):
                parse_step("s", bad + "\n")
        self.assertEqual(parse_step("s", "#> items\n").checks[0].value, "")


class Routes(unittest.TestCase):
    def write(self, folder: Path, name: str, text: str) -> Path:
        (folder / f"{name}.txt").write_text(text, encoding="utf-8")
        return folder / f"{name}.txt"

    def test_a_route_takes_in_the_routes_it_includes_in_place(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            self.write(folder, "floor", "# the floor\nfloor/a\nfloor/b  # second\n")
            ending = self.write(folder, "ending", "include floor\nend/c\n")
            self.assertEqual(read_route(ending), ["floor/a", "floor/b", "end/c"])

    def test_a_route_that_includes_itself_or_is_empty_is_refused(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            self.write(folder, "a", "include b\n")
            self.write(folder, "b", "include a\n")
            self.write(folder, "empty", "# nothing\n")
            self.write(folder, "two", "floor/a floor/b\n")
            for route, problem in (("a", "includes itself"), ("empty", "lists no steps"), ("missing", "no such route"),
                                   ("two", "expected a step name")):
                with self.assertRaisesRegex(WalkthroughError, problem):
                    read_route(folder / f"{route}.txt")


class SaveChecks(unittest.TestCase):
    def test_a_save_that_holds_the_step_passes(self):
        step = parse_step("s", STEP)
        self.assertEqual(check_save(step, save(["item009", "item003"], GOOD_FLAGS), HINTS), [])

    def test_every_difference_is_a_problem_naming_the_step_line(self):
        step = parse_step("s", STEP)
        problems = check_save(step, save(["item003", "item001"], {"ke005": True}, view="bg_game01_01"), HINTS)
        self.assertEqual(problems, [
            's:6: hint004 uses up item001, but the save still holds it',
            's:6: hint004 sets ke003, but the save does not set it',
            's:7: the save does not set the flag "bg_game01_01 Matches Object item009"',
            's:8: the save sets the flag "ke005"',
            "s:9: the save holds the items ['item003', 'item001'], expected ['item009', 'item003']",
            's:10: the save stands in "bg_game01_01", expected "bg_game01_01a"',
        ])

    def test_a_hint_the_table_does_not_have_is_a_problem(self):
        step = parse_step("s", "#> hint hint999\n")
        self.assertEqual(check_save(step, save(), HINTS), ["s:1: hint999 is not a row of the walkthrough's steps table"])

    def test_the_last_change_of_a_name_counts_and_what_was_read_is_left_to_the_step(self):
        items, flags = hint_expectations(["+item043", "-ke034A", "+ke034C", "-item043", "-ke034C", "+seen:spare002",
                                          "+gate:matches"])
        self.assertEqual(items, {"item043": False})
        self.assertEqual(flags, {"ke034A": False, "ke034C": False})

    def test_the_walkthrough_table_is_read(self):
        hints = read_steps_table(WALKTHROUGH)
        self.assertEqual(hints["hint004"], ["-item001", "+ke003", "+item003"])
        self.assertEqual(hints["hint001"], ["+ke001"])
        self.assertIn("hint074", hints)
        self.assertEqual(hints["new-game"][:2], ["+keop1", "+ke014S"])
        self.assertIn("+keM01", hints["new-game"])


class ProgramRun(unittest.TestCase):
    def test_script_lines_are_told_as_the_step_s_and_log_problems_fail(self):
        step = parse_step("s", STEP)
        output = "script line 12: expected a node\n[info] fine\n[warning] sprite missing\n"
        self.assertEqual(output_problems(step, output, 1, 10),
                         ["s (line 2): expected a node", "s: the program logged: [warning] sprite missing"])
        self.assertEqual(output_problems(step, "script line 3: no node\n", 1, 10), ["s (continuing, line 3): no node"])
        self.assertEqual(output_problems(step, "", 2, 0), ["s: the program ended with 2"])
        self.assertEqual(output_problems(step, "[info] fine\n", 0, 0), [])

    def test_continuing_checks_the_saved_view_and_every_cell_of_the_inventory(self):
        lines = continue_lines(save(["item009", "item003"]), "ja")
        self.assertIn("tap Canvas/TopView/ContinueButton", lines)
        self.assertIn("expect active BaseRoom/bg_game01_01/bg_game01_01a", lines)
        self.assertIn("expect text Canvas/HeaderArea/RoomNameText 安置台の下", lines)
        cells = [line for line in lines if "Inventory" in line]
        self.assertEqual(cells, ["expect sprite Canvas/HeaderArea/Inventory/Content/Cell00/Image item009i",
                                 "expect sprite Canvas/HeaderArea/Inventory/Content/Cell01/Image item003i",
                                 "expect sprite Canvas/HeaderArea/Inventory/Content/Cell02/Image"])


    def test_pictures_not_drawn_yet_are_named_once(self):
        output = ('[warning] sprite atlas Sprite/objects has no sprite "object038"\n[error] Templates/x.json: node "x": '
                  'sprite "Sprite/objects#object038" not found; nothing is drawn there\n'
                  '[warning] sprite atlas Sprite/popups has no sprite "spare011"\n')
        self.assertEqual(missing_pictures(output), ["object038", "spare011"])
        self.assertEqual(missing_pictures("[info] fine\n"), [])


@dataclasses.dataclass
class FakePlayer:
    """Plays a step by writing its name into the data folder's log of played steps."""
    user: Path
    fail: str = ""
    blocked: str = ""
    log: list = dataclasses.field(default_factory=list)

    def play(self, step):
        if step.name == self.blocked:
            raise PicturesMissing(step.name, ["object038"])
        self.log.append(f"--- {step.name}\n")
        with open(self.user / "played.txt", "a", encoding="utf-8") as played:
            played.write(step.name + "\n")
        return [f"{step.name}: wrong"] if step.name == self.fail else []


class SharedRoutes(unittest.TestCase):
    ROUTES = {"short": "a b", "best": "a b c d", "middle": "a b c e", "bad": "a b f"}

    def play(self, **player):
        routes = {name: [parse_step(step, "") for step in steps.split()] for name, steps in self.ROUTES.items()}
        outcome = {}
        with tempfile.TemporaryDirectory() as name, contextlib.redirect_stdout(io.StringIO()), \
                contextlib.redirect_stderr(io.StringIO()):
            trunk = Path(name) / "trunk"
            trunk.mkdir()
            play_shared(routes, 0, FakePlayer(trunk, **player), outcome)
            played = sorted((folder / "played.txt").read_text(encoding="utf-8").split()
                            for folder in Path(name).iterdir() if (folder / "played.txt").is_file())
        return outcome, played

    def test_common_steps_are_played_once_and_each_branch_continues_their_data_folder(self):
        outcome, played = self.play()
        self.assertEqual(outcome, dict.fromkeys(self.ROUTES, "ok"))
        # The trunk's folder holds the shared steps; each branch's copy holds them and its own.
        self.assertEqual(played, [["a", "b"], ["a", "b", "c"], ["a", "b", "c", "d"], ["a", "b", "c", "e"],
                                  ["a", "b", "f"]])

    def test_a_failed_or_blocked_step_stops_only_the_routes_through_it(self):
        outcome, _ = self.play(fail="c")
        self.assertEqual(outcome, {"short": "ok", "best": "failed", "middle": "failed", "bad": "ok"})
        outcome, _ = self.play(blocked="f")
        self.assertEqual(outcome["bad"], "blocked: f: blocked by pictures not drawn yet: object038")
        self.assertEqual(outcome["best"], "ok")


if __name__ == "__main__":
    unittest.main()
