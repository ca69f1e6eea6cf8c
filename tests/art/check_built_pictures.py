#!/usr/bin/env python3
"""Checks the built content root against the drawings under art/: every declared picture is
there, a PNG of its declared size, each atlas has its Sprite/<atlas>.json, every screen of the
layout sheet whose own picture is drawn has all its pictures, and a second run of the art step
(on a copy of the content root) runs and renders nothing."""
from __future__ import annotations

import argparse
import json
import re
import shutil
import sys
import tempfile
from pathlib import Path

from art_test_support import load_build_content

import art_sources  # noqa: E402  (art_test_support puts tools/art on the path)
import build_art  # noqa: E402


def check_pictures(source: Path, content: Path) -> list[str]:
    faults = []
    drawings = art_sources.find_drawings(source / "art")
    if not drawings:
        return ["art/ declares no pictures"]
    for drawing in drawings:
        built = art_sources.build_svg(drawing, source / "art")
        file = content / drawing.sprite
        if not file.is_file() or file.stat().st_size == 0:
            faults.append(f"{drawing.sprite}: missing or empty (drawn by {drawing.source})")
            continue
        size = art_sources.png_size(file.read_bytes())
        if size != built.pixel_size:
            faults.append(f"{drawing.sprite}: {size}, declared {built.pixel_size}")
    for atlas in sorted({d.atlas for d in drawings}):
        file = content / "Sprite" / f"{atlas}.json"
        try:
            found = json.loads(file.read_text(encoding="utf-8"))
        except (OSError, ValueError) as error:
            faults.append(f"{file}: {error}")
            continue
        if found != build_art.atlas_file(atlas):
            faults.append(f"{file}: {found}, expected {build_art.atlas_file(atlas)}")
    return faults


# The templates tools/content/make_templates.py makes from the layout sheet: rooms, close-up
# popups and item popups. Their pictures are the floors' art, drawn a screen at a time.
LAYOUT_TEMPLATE = re.compile(r"(bg_game\d\d_\d\d|spare\d{3}|item\d{3})\.json")


def sprites_in(node: dict) -> list[str]:
    """Every "Sprite/<atlas>#<name>" named in a template node and below it."""
    found = []
    for component in node.get("components", []):
        if isinstance(component.get("sprite"), str):
            found.append(component["sprite"])
    for child in node.get("children", []):
        found += sprites_in(child)
    return found


def drawn_screens(template: dict) -> list[tuple[str, dict]]:
    """The screens of a built template with the picture that stands for each: a room's main
    and close-up views (their backgrounds), or the popup or item picture itself."""
    if template.get("children") and any(c.get("name") == "Background" for c in
                                        template["children"][0].get("children", [])):
        screens = []
        for view in template["children"]:
            background = next(c for c in view["children"] if c["name"] == "Background")
            screens.append((sprites_in(background)[0], view))
        return screens
    own = [c["sprite"] for c in template.get("components", []) if "sprite" in c]
    return [(own[0], template)] if own else []


def check_template_pictures(content: Path) -> list[str]:
    """Once a screen's own picture (a view's background, a popup's picture) is drawn, every
    picture its template names is drawn too: a floor is drawn whole, screen by screen."""
    faults = []
    for file in sorted((content / "Templates").glob("*.json")):
        if not LAYOUT_TEMPLATE.fullmatch(file.name):
            continue
        template = json.loads(file.read_text(encoding="utf-8"))
        for own, screen in drawn_screens(template):
            if not _drawn(content, own):
                continue
            for sprite in sprites_in(screen):
                if not _drawn(content, sprite):
                    atlas, _, name = sprite.partition("#")
                    faults.append(f"Templates/{file.name}: {screen['name']} is drawn but not "
                                  f"{sprite} (art/{atlas.split('/')[1]}/{name}.py)")
    return faults


def _drawn(content: Path, sprite: str) -> bool:
    atlas, _, name = sprite.partition("#")
    return (content / atlas / f"{name}.png").is_file()


def check_incremental(source: Path, content: Path) -> list[str]:
    """Runs the step again on a copy of what the build left, so the test changes nothing."""
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "content"
        shutil.copytree(content / "Sprite", copy / "Sprite")
        shutil.copytree(build_art.work_dir(content), build_art.work_dir(copy))
        ctx = load_build_content().Context(source, copy)
        report = build_art.build(ctx)
        if report.built or ctx.written:
            return [f"a second run ran {len(report.built)} drawing(s) "
                    f"({', '.join(report.built[:5])}), rendered {len(report.rendered)} and "
                    f"wrote {ctx.written} file(s)"]
    return []


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    args = parser.parse_args()
    faults = check_pictures(args.source, args.content) + check_template_pictures(args.content)
    if not faults:
        faults = check_incremental(args.source, args.content)
    for fault in faults:
        print(f"FAIL {fault}")
    if not faults:
        print(f"{len(art_sources.find_drawings(args.source / 'art'))} pictures built and current")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
