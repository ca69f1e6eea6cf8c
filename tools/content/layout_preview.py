#!/usr/bin/env python3
"""Draws the layout sheet as labelled wireframes, one PNG per view and close-up popup, for the
people who draw the pictures: each node's picture rectangle with its name, picture and size,
its collider (dashed) or touch point (dotted), and in views the horizon and vanishing point of
the art direction. Reads the same design and sheet as the template build and reports the same
problems, but draws whatever it can.

Usage: layout_preview.py [--repo REPO_ROOT] [--out DIR] [ID ...]   (needs rsvg-convert)
"""
import argparse
import shutil
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

sys.path.insert(0, str(Path(__file__).resolve().parent))

from templating.design_rules import Design  # noqa: E402
from templating.layout_sheet import read_layout  # noqa: E402
from templating.problems import DESIGN_FILE, LAYOUT_FILE, Problems  # noqa: E402
from templating.screens import PlacedScreen, place  # noqa: E402

HORIZON_Y = 400
LINE = 20
COLOURS = {"picture": "#8fa596", "picture only": "#56657a", "touch area": "#c9a14a",
           "collider": "#b3312c", "touch point": "#3fa7d6"}


def screen_svg(screen: PlacedScreen) -> str:
    """The screen's frame with every node's rectangles marked by its number, and below it the
    key: one line per node with its name, pictures and sizes."""
    width, height = screen.size
    key = [f"{p.design.number}. {p.name}" + (f" (under {p.design.under})" if p.design.under else "")
           + f" — {', '.join(p.row.pictures) or 'no picture'} {p.row.rect.w} x {p.row.rect.h}"
           + _collider_note(p)
           for p in screen.nodes]
    total = height + LINE * (len(key) + 4)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{total}" '
           f'font-family="DejaVu Sans, sans-serif">',
           f'<rect width="{width}" height="{total}" fill="#1d2430"/>',
           f'<rect width="{width}" height="{height}" fill="#2f3a4a" stroke="#0e1116" stroke-width="2"/>']
    if screen.kind != "popup":
        vx = width / 2
        for cx, cy in ((0, 0), (width, 0), (0, height), (width, height)):
            out.append(f'<line x1="{vx}" y1="{HORIZON_Y}" x2="{cx}" y2="{cy}" stroke="#56657a" stroke-width="1"/>')
        out.append(f'<line x1="0" y1="{HORIZON_Y}" x2="{width}" y2="{HORIZON_Y}" stroke="#8fa596" '
                   f'stroke-dasharray="12 6"/>')
        out.append(f'<circle cx="{vx}" cy="{HORIZON_Y}" r="5" fill="#8fa596"/>')
    corners: dict[tuple[int, int], int] = {}
    for placed in screen.nodes:
        node, rect, collider = placed.design, placed.row.rect, placed.row.collider
        kind = ("touch area" if node.touch_area else "picture" if node.picture and not node.picture_only
                else "picture only")
        out.append(_rect(rect, COLOURS[kind], fill_opacity=0.18, dash="4 4" if node.touch_area else None))
        if collider and (node.touch_point or collider != rect):
            colour = COLOURS["touch point" if node.touch_point else "collider"]
            out.append(_rect(collider, colour, dash="2 4" if node.touch_point else "10 5"))
        # Numbers of nodes that share a corner stand side by side.
        beside = corners.get((rect.x, rect.y), 0)
        corners[(rect.x, rect.y)] = beside + 1
        out.append(_text(rect.x + 6 + 28 * beside, rect.y + 24, str(node.number), 20, COLOURS[kind]))
    out.append(_text(10, height + LINE + 6, f"{screen.id} ({screen.kind}, {width} x {height})", 18))
    for i, line in enumerate(key):
        out.append(_text(10, height + LINE * (i + 2) + 8, line, 14))
    x = 10
    for name, colour in COLOURS.items():
        y = height + LINE * (len(key) + 2) + 14
        out.append(f'<rect x="{x}" y="{y - 12}" width="14" height="14" fill="none" stroke="{colour}" '
                   f'stroke-width="3"/>')
        out.append(_text(x + 20, y, name, 13))
        x += 30 + 8 * len(name)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def _collider_note(placed) -> str:
    collider = placed.row.collider
    if collider is None or (collider == placed.row.rect and not placed.design.touch_point):
        return ""
    what = f"tp_{placed.name}" if placed.design.touch_point else "collider"
    return f"; {what} {collider.w} x {collider.h}"


def _text(x: float, y: float, text: str, size: int, colour: str = "#f2f4f7") -> str:
    return (f'<text x="{x}" y="{y}" font-size="{size}" fill="{colour}" stroke="#0e1116" stroke-width="3" '
            f'paint-order="stroke">{escape(text)}</text>')


def _rect(rect, colour: str, fill_opacity: float = 0.0, dash: str | None = None) -> str:
    dashing = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<rect x="{rect.x}" y="{rect.y}" width="{rect.w}" height="{rect.h}" fill="{colour}" '
            f'fill-opacity="{fill_opacity}" stroke="{colour}" stroke-width="3"{dashing}/>')


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repo", type=Path, default=Path(__file__).resolve().parents[2])
    parser.add_argument("--out", type=Path, default=None, help="default: REPO/build/layout-preview")
    parser.add_argument("ids", nargs="*", help="views and popups to draw (default: all the sheet lists)")
    args = parser.parse_args()
    converter = shutil.which("rsvg-convert")
    if not converter:
        print("layout_preview: rsvg-convert is missing (Debian package librsvg2-bin)", file=sys.stderr)
        return 1
    out = args.out or args.repo / "build" / "layout-preview"
    out.mkdir(parents=True, exist_ok=True)
    problems = Problems()
    design = Design((args.repo / DESIGN_FILE).read_text(encoding="utf-8"), problems)
    layout = read_layout((args.repo / LAYOUT_FILE).read_text(encoding="utf-8"), problems)
    screens = place(design, layout, problems).screens
    for line in problems.lines:
        print(line, file=sys.stderr)
    for screen in screens.values():
        if args.ids and screen.id not in args.ids:
            continue
        svg = out / f"{screen.id}.svg"
        svg.write_text(screen_svg(screen), encoding="utf-8")
        subprocess.run([converter, "--format=png", "--output", str(out / f"{screen.id}.png"), str(svg)], check=True)
        print(out / f"{screen.id}.png")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
