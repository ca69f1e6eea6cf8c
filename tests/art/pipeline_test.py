"""The art build step on a small fixture: what it renders, what it skips, how it fails."""
from __future__ import annotations

import json
import shutil
import tempfile
import textwrap
import unittest
from pathlib import Path

from art_test_support import REPO, load_build_content

import art_sources  # noqa: E402
import build_art  # noqa: E402

CONTEXT = load_build_content().Context


def drawing(size: str, body: str) -> str:
    return textwrap.dedent(f"""\
        from kit import circle, rect

        SIZE = {size}


        def draw(pic):
        """) + textwrap.indent(textwrap.dedent(body), "    ")


PLATE = drawing("(40, 30)", 'pic.add(rect(0, 0, 40, 30, fill="#2f3a4a"))\n')
DISC = drawing("(24, 24)", 'from kit.fixture import RIM\npic.add(circle(12, 12, 10, fill=RIM))\n')


class Fixture:
    """A repository holding a copy of the kit and a few drawings, and a content root."""

    def __init__(self, folder: Path):
        self.repo = folder / "repo"
        self.art = self.repo / "art"
        shutil.copytree(REPO / "art" / "kit", self.art / "kit")
        self.kit_part('RIM = "#c9a14a"\n')
        self.out = folder / "build" / "content"
        self.add("parts", "plate", PLATE)
        self.add("items", "disc", DISC)

    def add(self, atlas: str, name: str, source: str) -> Path:
        path = self.art / atlas / f"{name}.py"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(source, encoding="utf-8")
        return path

    def kit_part(self, source: str) -> None:
        (self.art / "kit" / "fixture.py").write_text(source, encoding="utf-8")

    def build(self, jobs: int = 2):
        ctx = CONTEXT(self.repo, self.out)
        return build_art.build(ctx, jobs=jobs), ctx

    def png(self, key: str) -> bytes:
        return (self.out / "Sprite" / f"{key}.png").read_bytes()


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.fixture = Fixture(Path(self.folder.name))

    def tearDown(self):
        self.folder.cleanup()

    def test_a_cold_build_renders_every_drawing_at_its_size_with_its_atlas_file(self):
        report, ctx = self.fixture.build()
        self.assertEqual(sorted(report.rendered), ["items/disc", "parts/plate"])
        self.assertEqual(art_sources.png_size(self.fixture.png("parts/plate")), (40, 30))
        self.assertEqual(art_sources.png_size(self.fixture.png("items/disc")), (24, 24))
        for atlas in ("parts", "items"):
            atlas_json = self.fixture.out / "Sprite" / f"{atlas}.json"
            self.assertEqual(json.loads(atlas_json.read_text()), {"folder": atlas})
            self.assertIn(atlas_json.resolve(), ctx.owned)
        empty = self.fixture.out / "Sprite" / "objects.json"
        self.assertEqual(json.loads(empty.read_text()), {"sprites": []}, "an atlas with no picture yet is empty")
        kept = build_art.work_dir(self.fixture.out) / "svg" / "parts" / "plate.svg"
        self.assertTrue(kept.read_text().startswith("<svg"))

    def test_only_what_changed_is_run_and_rendered_again(self):
        self.fixture.build()
        fixture = self.fixture
        cases = [
            ("nothing changed", lambda: None, [], []),
            ("a drawing edited", lambda: fixture.add(
                "parts", "plate", PLATE.replace("#2f3a4a", "#56657a")),
             ["parts/plate"], ["parts/plate"]),
            ("a picture deleted", lambda: (fixture.out / "Sprite/items/disc.png").unlink(),
             ["items/disc"], ["items/disc"]),
            ("the kit changed, no picture did", lambda: fixture.kit_part(
                '# the rim of the disc\nRIM = "#c9a14a"\n'), ["items/disc", "parts/plate"], []),
            ("the kit changed one picture", lambda: fixture.kit_part('RIM = "#b3312c"\n'),
             ["items/disc", "parts/plate"], ["items/disc"]),
            ("its SVG deleted", lambda: (build_art.work_dir(fixture.out) /
                                         "svg/parts/plate.svg").unlink(), ["parts/plate"], []),
            ("a drawing added", lambda: fixture.add("parts", "disc2", DISC),
             ["parts/disc2"], ["parts/disc2"]),
        ]
        for what, change, built, rendered in cases:
            with self.subTest(what):
                change()
                report, ctx = fixture.build()
                self.assertEqual(sorted(report.built), built)
                self.assertEqual(report.rendered, rendered)
                self.assertEqual(ctx.written, len(rendered))
                pictures = {p.resolve() for p in (fixture.out / "Sprite").rglob("*.png")}
                self.assertLessEqual(pictures, ctx.owned)

    def test_a_removed_drawing_takes_its_svg_and_cache_entry_along(self):
        self.fixture.build()
        (self.fixture.art / "items" / "disc.py").unlink()
        _, ctx = self.fixture.build()
        work = build_art.work_dir(self.fixture.out)
        self.assertFalse((work / "svg" / "items" / "disc.svg").exists())
        cache = json.loads((work / build_art.CACHE_NAME).read_text())
        self.assertEqual(list(cache["pictures"]), ["parts/plate"])
        disc = (self.fixture.out / "Sprite/items/disc.png").resolve()
        self.assertNotIn(disc, ctx.owned)   # so the content build removes it

    def test_faults_are_build_errors_naming_the_drawing(self):
        cases = [
            ("a drawing that raises", "parts", "broken",
             drawing("(10, 10)", "raise RuntimeError('lost the pen')\n"), "lost the pen"),
            ("no SIZE", "parts", "unsized", "def draw(pic):\n    pass\n", "SIZE"),
            ("a bad SIZE", "parts", "flat", drawing("(10, 0)", "pass\n"), "SIZE"),
            ("text in a picture", "parts", "worded", drawing(
                "(10, 10)", 'from kit import El\npic.add(El("text"))\n'), "<text>"),
            ("too big to render", "parts", "huge", drawing("(40000, 10)", "pass\n"),
             "rsvg-convert failed"),
            ("a folder that is no atlas", "sprites", "stray", PLATE, "not an atlas"),
        ]
        for what, atlas, name, source, message in cases:
            with self.subTest(what):
                path = self.fixture.add(atlas, name, source)
                with self.assertRaises(art_sources.ArtError) as caught:
                    self.fixture.build()
                self.assertIn(str(path.parent if atlas == "sprites" else path),
                              str(caught.exception))
                self.assertIn(message, str(caught.exception))
                path.unlink()

    def test_a_render_failure_keeps_the_pictures_that_did_render(self):
        self.fixture.add("parts", "huge", drawing("(40000, 10)", "pass\n"))
        with self.assertRaises(art_sources.ArtError):
            self.fixture.build()
        (self.fixture.art / "parts" / "huge.py").unlink()
        report, _ = self.fixture.build()
        self.assertEqual(report.built, [])

    def test_the_step_fails_the_content_build_with_the_drawing_named(self):
        path = self.fixture.add("parts", "broken", drawing("(10, 10)", "1 / 0\n"))
        with self.assertRaises(SystemExit) as caught:
            build_art.run(CONTEXT(self.fixture.repo, self.fixture.out))
        self.assertIn(str(path), str(caught.exception.code))

    def test_the_density_scales_every_picture_and_tells_the_atlas(self):
        original = art_sources.RENDER_DENSITY
        art_sources.RENDER_DENSITY = 2
        try:
            self.fixture.build()
        finally:
            art_sources.RENDER_DENSITY = original
        self.assertEqual(art_sources.png_size(self.fixture.png("parts/plate")), (80, 60))
        atlas = json.loads((self.fixture.out / "Sprite" / "parts.json").read_text())
        self.assertEqual(atlas, {"folder": "parts", "pixelsPerUnit": 200})


if __name__ == "__main__":
    unittest.main()
