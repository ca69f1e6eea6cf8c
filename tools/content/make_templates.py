"""Build step: the room, close-up popup and item popup templates, `Templates/<id>.json`, made
from the touch rules of docs/content/DESIGN.md (sections 5 and 6) and the rectangles of the
layout sheet docs/content/LAYOUT.md, for every screen the sheet lists. Any disagreement stops
the build with one line per problem, naming the file, the screen and the node.

Run by tools/content/build_content.py as a step (run(ctx)); build(...) is what the tests call."""

import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from templating import writers  # noqa: E402 (the package lives beside this step)
from templating.design_rules import Design  # noqa: E402
from templating.layout_sheet import read_layout  # noqa: E402
from templating.problems import DESIGN_FILE, LAYOUT_FILE, Problems  # noqa: E402
from templating.screens import place  # noqa: E402


def build(design_text: str, layout_text: str) -> tuple[dict[str, dict], Problems]:
    """The templates by id, or the problems found (and no templates)."""
    problems = Problems()
    design = Design(design_text, problems)
    placed = place(design, read_layout(layout_text, problems), problems)
    templates: dict[str, dict] = {}
    if problems:
        return templates, problems
    for screen in placed.screens.values():
        if screen.kind == "main":
            close_ups = [s for s in placed.screens.values() if s.kind == "close-up" and s.id[:-1] == screen.id]
            templates[screen.id] = writers.room(screen, close_ups)
        elif screen.kind == "popup":
            templates[screen.id] = writers.popup(screen)
    for item in placed.items.values():
        templates[item.id] = writers.item(item)
    return templates, problems


def run(ctx) -> None:
    sources = [ctx.repo / DESIGN_FILE, ctx.repo / LAYOUT_FILE]
    missing = [str(source) for source in sources if not source.is_file()]
    if missing:
        raise SystemExit(f"templates: cannot read {', '.join(missing)}")
    templates, problems = build(*(source.read_text(encoding="utf-8") for source in sources))
    if problems:
        print("\n".join(problems.lines), file=sys.stderr)
        raise SystemExit(f"templates: {len(problems.lines)} problem(s) in the design or the layout sheet")
    for template_id, template in templates.items():
        ctx.write_text(f"Templates/{template_id}.json", to_json(template))


def to_json(template: dict) -> str:
    """Indented JSON with lists of numbers (positions, sizes, colours) kept on one line."""
    text = json.dumps(template, ensure_ascii=False, indent=2)
    numbers = re.compile(r"\[\s+(-?[\d.]+(?:,\s+-?[\d.]+)*)\s+\]")
    return numbers.sub(lambda m: "[" + ", ".join(m[1].replace(",", " ").split()) + "]", text) + "\n"
