"""The drawings under art/: finding them, building their SVG and rendering it to PNG.

A drawing is one file art/<atlas>/<name>.py with `SIZE = (width, height)` in design pixels
and `draw(pic)`, which adds the picture's elements to `pic` (a kit.svg.Picture). The shared
kit lives in art/kit/ and is imported as `kit`.
"""
from __future__ import annotations

import hashlib
import importlib.util
import re
import shutil
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

# The atlases of the content root (Sprite/<atlas>/<name>.png); a folder of art/ that is neither
# one of them nor the kit is a mistake.
ATLASES = ("backgrounds", "objects", "popups", "items", "parts", "gimmicks", "title", "hints")
KIT_FOLDER = "kit"

# Pixels per design pixel of every rendered picture: the one place the density is set.
# The atlases tell the engine (pixelsPerUnit = 100 x density), so world sizes stay the same.
RENDER_DENSITY = 1

RENDERER = "rsvg-convert"
NAME = re.compile(r"[A-Za-z0-9_]+")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class ArtError(Exception):
    """A drawing that cannot be built or rendered; the message names its file."""


@dataclass(frozen=True)
class Drawing:
    atlas: str
    name: str
    source: Path

    @property
    def key(self) -> str:
        return f"{self.atlas}/{self.name}"

    @property
    def sprite(self) -> str:
        """Where its picture goes in the content root."""
        return f"Sprite/{self.atlas}/{self.name}.png"


@dataclass(frozen=True)
class BuiltDrawing:
    drawing: Drawing
    size: tuple[float, float]
    svg: str

    density: float

    @property
    def pixel_size(self) -> tuple[int, int]:
        return (round(self.size[0] * self.density), round(self.size[1] * self.density))


def find_drawings(art_root: Path) -> list[Drawing]:
    """Every drawing under art_root, by atlas and name."""
    drawings = []
    problems = []
    for folder in sorted(p for p in art_root.iterdir() if p.is_dir()):
        if folder.name == KIT_FOLDER or folder.name.startswith((".", "__")):
            continue
        if folder.name not in ATLASES:
            problems.append(f"{folder}: not an atlas (atlases: {', '.join(ATLASES)})")
            continue
        for source in sorted(folder.glob("*.py")):
            if not NAME.fullmatch(source.stem):
                problems.append(f"{source}: a picture name is letters, digits and '_'")
                continue
            drawings.append(Drawing(folder.name, source.stem, source))
    if problems:
        raise ArtError("\n".join(problems))
    return drawings


def _load_module(drawing: Drawing):
    spec = importlib.util.spec_from_file_location(
        f"art_{drawing.atlas}_{drawing.name}", drawing.source)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def use_kit(art_root: Path) -> None:
    """Makes `import kit` find the kit of this art root."""
    root = str(art_root)
    if root not in sys.path:
        sys.path.insert(0, root)
    # Drawings are imported by file; keep their bytecode out of the source tree.
    sys.dont_write_bytecode = True


def build_svg(drawing: Drawing, art_root: Path) -> BuiltDrawing:
    """Runs the drawing and returns its SVG; any fault becomes an ArtError naming the file."""
    use_kit(art_root)
    from kit.svg import Picture

    try:
        module = _load_module(drawing)
        size = getattr(module, "SIZE", None)
        draw = getattr(module, "draw", None)
        if (not isinstance(size, tuple) or len(size) != 2
                or not all(isinstance(v, (int, float)) and v > 0 for v in size)):
            raise ArtError("SIZE must be (width, height) in design pixels")
        if not callable(draw):
            raise ArtError("no draw(pic) function")
        pic = Picture(drawing.name, size[0], size[1])
        draw(pic)
        svg = pic.to_svg(RENDER_DENSITY)
    except ArtError as error:
        raise ArtError(f"{drawing.source}: {error}") from None
    except Exception as error:  # a drawing's own bug: name the drawing, keep the cause
        raise ArtError(f"{drawing.source}: {type(error).__name__}: {error}") from error
    if "<text" in svg:
        raise ArtError(f"{drawing.source}: pictures carry no <text>; draw digits with "
                       "kit.glyphs and put words in a label over the picture")
    return BuiltDrawing(drawing, (size[0], size[1]), svg, RENDER_DENSITY)


def renderer_version() -> str:
    if shutil.which(RENDERER) is None:
        raise ArtError(f"{RENDERER} not found: install librsvg2-bin (scripts/install-deps.sh)")
    result = subprocess.run([RENDERER, "--version"], capture_output=True, text=True, check=False)
    return result.stdout.strip()


def render_png(svg: str) -> bytes:
    """The PNG of an SVG, by the real renderer; ArtError with its complaint when it fails."""
    result = subprocess.run([RENDERER, "--format", "png"], input=svg.encode("utf-8"),
                            capture_output=True, check=False)
    if result.returncode != 0 or not result.stdout.startswith(PNG_SIGNATURE):
        complaint = result.stderr.decode("utf-8", "replace").strip() or "no PNG came out"
        raise ArtError(f"{RENDERER} failed: {complaint}")
    return result.stdout


def png_size(data: bytes) -> tuple[int, int] | None:
    """Width and height from a PNG's header, or None when it is no PNG."""
    if len(data) < 24 or not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        return None
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def kit_digest(art_root: Path) -> str:
    """A hash of everything a drawing's SVG depends on besides its own file: the kit, this
    module and the density. Drawings are deterministic (their randomness is seeded), so a
    drawing whose file and kit digest are unchanged makes the same SVG."""
    digest = hashlib.sha256(f"density {RENDER_DENSITY}\n".encode())
    digest.update(Path(__file__).read_bytes())
    for path in sorted((art_root / KIT_FOLDER).rglob("*.py")):
        digest.update(str(path.relative_to(art_root)).encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def source_digest(kit: str, drawing: Drawing) -> str:
    return hashlib.sha256(kit.encode() + drawing.source.read_bytes()).hexdigest()


def svg_digest(svg: str) -> str:
    return hashlib.sha256(svg.encode("utf-8")).hexdigest()


def make_picture(drawing: Drawing, art_root: Path,
                 rendered_svg: str | None) -> tuple[BuiltDrawing, bytes | None]:
    """Builds a drawing's SVG and renders it, unless its SVG's digest is `rendered_svg` (the
    picture already there came from the same SVG): then the PNG is None. This is the work of
    one process of the build's pool."""
    built = build_svg(drawing, art_root)
    if svg_digest(built.svg) == rendered_svg:
        return built, None
    try:
        data = render_png(built.svg)
    except ArtError as error:
        raise ArtError(f"{drawing.source}: {error}") from None
    if png_size(data) != built.pixel_size:
        raise ArtError(f"{drawing.source}: rendered {png_size(data)}, "
                       f"expected {built.pixel_size}")
    return built, data
