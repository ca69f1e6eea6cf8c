#!/usr/bin/env python3
"""Makes one PNG contact sheet of built pictures, each labelled with its name and size, for
review. Build the content first (cmake --build build --target velmora_content).

    contact_sheet.py --content build/content --atlas parts --out /tmp/parts.png
    contact_sheet.py --content build/content objects/object001 items/item001i --out a.png
"""
from __future__ import annotations

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from art_sources import ATLASES, png_size, render_png  # noqa: E402
from compose import document, label, picture  # noqa: E402


def checker(x: float, y: float, w: float, h: float) -> str:
    """A dark checkerboard behind each picture, so transparency shows."""
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="url(#checks)"/>')


def pictures_of(content: Path, atlas: str | None, names: list[str]) -> list[Path]:
    files = []
    if atlas:
        files += sorted((content / "Sprite" / atlas).glob("*.png"))
    for name in names:
        file = content / "Sprite" / (name if name.endswith(".png") else name + ".png")
        if not file.is_file():
            raise SystemExit(f"contact_sheet: no picture {file}")
        files.append(file)
    return files


def sheet(files: list[Path], columns: int, cell: int) -> str:
    pad, caption = 14, 36
    rows = (len(files) + columns - 1) // columns
    width = columns * (cell + pad) + pad
    height = rows * (cell + caption + pad) + pad
    body = ['<defs><pattern id="checks" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#2a3038"/><rect width="8" height="8" '
            'fill="#353c46"/><rect x="8" y="8" width="8" height="8" fill="#353c46"/>'
            '</pattern></defs>']
    for i, file in enumerate(files):
        x = pad + (i % columns) * (cell + pad)
        y = pad + (i // columns) * (cell + caption + pad)
        w, h = png_size(file.read_bytes())
        scale = min(1.0, cell / w, cell / h)
        dw, dh = w * scale, h * scale
        body.append(checker(x, y, cell, cell))
        body.append(picture(file, x + (cell - dw) / 2, y + (cell - dh) / 2, dw, dh))
        body.append(label(file.stem, x + cell / 2, y + cell + 16, 14, weight="bold"))
        zoom = "" if scale == 1 else f"  (shown at {scale:.0%})"
        body.append(label(f"{w} x {h}{zoom}", x + cell / 2, y + cell + 31, 11, "#8e9a93"))
    return document(width, height, body)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, default=Path("build/content"))
    parser.add_argument("--atlas", choices=ATLASES)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--cell", type=int, default=240, help="cell size in pixels")
    parser.add_argument("names", nargs="*", help="atlas/name of single pictures")
    args = parser.parse_args()
    files = pictures_of(args.content, args.atlas, args.names)
    if not files:
        raise SystemExit("contact_sheet: no pictures to show")
    args.out.write_bytes(render_png(sheet(files, args.columns, args.cell)))
    print(f"{args.out}: {len(files)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
