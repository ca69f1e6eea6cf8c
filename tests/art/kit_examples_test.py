"""Every example of docs/content/ART.md's kit tables runs against the kit as it is, so the
page never teaches a call that no longer works."""
from __future__ import annotations

import re
import unittest

from art_test_support import REPO

import art_sources  # noqa: E402

ART_MD = REPO / "docs" / "content" / "ART.md"


def kit_examples() -> list[str]:
    text = ART_MD.read_text(encoding="utf-8")
    section = text[text.index("## The kit"):text.index("## The interface")]
    examples = []
    for row in section.splitlines():
        cells = row.split("|")
        if len(cells) >= 5 and cells[1].strip() not in ("Name", "---"):
            examples += re.findall(r"`([^`]+)`", cells[3])
    return examples


class KitExamplesTest(unittest.TestCase):
    def test_every_example_runs(self):
        art_sources.use_kit(REPO / "art")
        import kit

        examples = kit_examples()
        self.assertGreater(len(examples), 40)
        for example in examples:
            with self.subTest(example):
                scope = vars(kit).copy()
                scope.update(pic=kit.Picture("example", 750, 1000), cx=48, cy=48, el=kit.rect(
                    0, 0, 10, 10), light=kit.Light(source=(560, -40)))
                exec(example, scope)  # noqa: S102  (our own documentation)
                self.assertNotIn("<text", scope["pic"].to_svg())


if __name__ == "__main__":
    unittest.main()
