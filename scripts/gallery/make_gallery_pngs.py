#!/usr/bin/env python3
"""Draws the PNG pictures of the engine gallery (tests/fixtures/gallery/Sprite/Gallery).

Run it again after changing a picture here; the PNGs are committed so the build needs no step.
"""
import math
import struct
import sys
import zlib
from pathlib import Path


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def tile(x, y):
    """A floor tile: two colours in a checker of 24 px squares with a darker rim."""
    if x < 3 or y < 3 or x > 92 or y > 92:
        return (40, 52, 70, 255)
    return (214, 120, 54, 255) if ((x // 24) + (y // 24)) % 2 == 0 else (66, 110, 160, 255)


def gem(x, y):
    """A round red gem whose edge fades out, to show per-pixel alpha."""
    dx, dy = x - 47.5, y - 47.5
    d = math.hypot(dx, dy) / 46.0
    if d >= 1.0:
        return (0, 0, 0, 0)
    light = max(0.0, 1.0 - math.hypot(dx + 14, dy + 14) / 40.0)
    r = int(min(255, 170 + 85 * light))
    g = int(30 + 150 * light * light)
    b = int(50 + 140 * light * light)
    a = int(255 * min(1.0, (1.0 - d) * 4.0))
    return (r, g, b, a)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "tests/fixtures/gallery/Sprite/Gallery"
    write_png(out / "tile.png", 96, 96, tile)
    write_png(out / "gem.png", 96, 96, gem)


if __name__ == "__main__":
    main()
