"""The puzzle screens' template step: the kit's geometry makes all nineteen templates, a part
too small, overlapping, off the screen or under the close button stops it with a line naming
the screen and the part, and the run step writes nothing then."""
import contextlib
import dataclasses
import io
import sys
import tempfile
import types
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "content"))
sys.dont_write_bytecode = True

import build_content  # noqa: E402
import make_gimmick_templates  # noqa: E402

SCREENS = make_gimmick_templates.load_screens(REPO)


def with_part(gimmick: str, index: int, **changes) -> types.SimpleNamespace:
    """The kit's screens with one part of one screen changed."""
    screens = dict(SCREENS.SCREENS)
    screen = screens[gimmick]
    parts = list(screen.parts)
    parts[index] = dataclasses.replace(parts[index], **changes)
    screens[gimmick] = dataclasses.replace(screen, parts=tuple(parts))
    return types.SimpleNamespace(**{**vars(SCREENS), "SCREENS": screens})


class GimmickTemplates(unittest.TestCase):
    def test_the_kit_geometry_makes_the_nineteen_screens(self):
        templates, problems = make_gimmick_templates.build(SCREENS)
        self.assertEqual(problems, [])
        self.assertEqual(sorted(templates), [f"gimmick{n:03d}" for n in range(1, 20)])

    def test_each_bad_part_is_named(self):
        x, y, w, h = SCREENS.SCREENS["gimmick004"].parts[2].rect
        cases = {
            "smaller than 96 px": with_part("gimmick004", 2, rect=(x, y, 80, h)),
            "outside the 680 x 680 screen": with_part("gimmick004", 2, rect=(640, y, w, h)),
            "under the close button": with_part("gimmick004", 2, rect=(600, 10, 96, 96)),
            "Dial3 and Dial4 overlap": with_part("gimmick004", 2, rect=(x + 40, y, w, h)),
        }
        for problem, screens in cases.items():
            with self.subTest(problem):
                templates, problems = make_gimmick_templates.build(screens)
                self.assertEqual(templates, {})
                self.assertTrue(any("gimmick004" in line and problem in line for line in problems), problems)

    def test_a_run_with_problems_writes_nothing(self):
        with tempfile.TemporaryDirectory() as out:
            ctx = build_content.Context(REPO, Path(out))
            bad = with_part("gimmick001", 0, rect=(0, 0, 50, 50))
            original = make_gimmick_templates.load_screens
            make_gimmick_templates.load_screens = lambda repo: bad
            try:
                with contextlib.redirect_stderr(io.StringIO()), self.assertRaises(SystemExit):
                    make_gimmick_templates.run(ctx)
            finally:
                make_gimmick_templates.load_screens = original
            self.assertEqual(list(Path(out).rglob("*.json")), [])


if __name__ == "__main__":
    unittest.main()
