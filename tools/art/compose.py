"""Composing rendered pictures into one review picture (contact sheets, screen mock-ups).

Developer tools only: they may use SVG text for labels, which the game's pictures never do.
Pictures are embedded as data URIs, so the composition renders from anywhere.
"""
from __future__ import annotations

import base64
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

from art_sources import png_size


def picture(file: Path, x: float, y: float, w: float | None = None, h: float | None = None,
            opacity: float = 1.0) -> str:
    """An <image> of a PNG at (x, y), at its own size unless w and h are given."""
    data = file.read_bytes()
    size = png_size(data)
    if size is None:
        raise ValueError(f"{file}: not a PNG")
    w = size[0] if w is None else w
    h = size[1] if h is None else h
    href = "data:image/png;base64," + base64.b64encode(data).decode("ascii")
    return (f'<image x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" opacity="{opacity:g}" '
            f'preserveAspectRatio="xMidYMid meet" href={quoteattr(href)}/>')


def label(text: str, x: float, y: float, size: float = 14, colour: str = "#d8e0d8",
          anchor: str = "middle", weight: str = "normal") -> str:
    return (f'<text x="{x:g}" y="{y:g}" font-family="sans-serif" font-size="{size:g}" '
            f'font-weight="{weight}" fill="{colour}" text-anchor="{anchor}">{escape(text)}</text>')


def document(width: float, height: float, body: list[str], background: str = "#15191f") -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
            f'viewBox="0 0 {width:g} {height:g}"><rect width="100%" height="100%" '
            f'fill="{background}"/>' + "".join(body) + "</svg>\n")
