"""Content build step: renders every drawing under art/ into Sprite/<atlas>/<name>.png.

Each drawing's SVG is built in Python from the kit, then rendered by rsvg-convert, several at
once. A picture is rendered again only when its SVG (or the renderer) changed or its PNG is
gone: the SVG's hash is kept in <content root>-art/rendered.json, next to the generated SVGs
(<content root>-art/svg/<atlas>/<name>.svg), which are there to be looked at.
"""
from __future__ import annotations

import hashlib
import json
import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import art_sources  # noqa: E402
from art_sources import (ATLASES, ArtError, BuiltDrawing, build_svg, find_drawings,  # noqa: E402
                         png_size, render_png, renderer_version)

CACHE_NAME = "rendered.json"


class Report:
    """What a build did: how many drawings there are and which were rendered."""

    def __init__(self):
        self.total = 0
        self.rendered: list[str] = []
        self.seconds = 0.0


def work_dir(out: Path) -> Path:
    """The build-tree folder beside the content root that keeps the SVGs and the hashes."""
    return out.parent / f"{out.name}-art"


def render_jobs() -> int:
    """How many pictures render at once: every core this process may use, unless
    VELMORA_ART_JOBS says otherwise."""
    asked = os.environ.get("VELMORA_ART_JOBS", "")
    if asked.isdigit() and int(asked) > 0:
        return int(asked)
    return max(1, len(os.sched_getaffinity(0)))


def atlas_file(atlas: str) -> dict:
    """Sprite/<atlas>.json: the folder of its pictures, and their density when it is not the
    engine's default of 100 pixels a world unit."""
    content = {"folder": atlas}
    if art_sources.RENDER_DENSITY != 1:
        content["pixelsPerUnit"] = 100 * art_sources.RENDER_DENSITY
    return content


def _digest(svg: str) -> str:
    return hashlib.sha256(svg.encode("utf-8")).hexdigest()


def _load_cache(path: Path, renderer: str) -> dict[str, str]:
    try:
        cache = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return {}
    if not isinstance(cache, dict) or cache.get("renderer") != renderer:
        return {}
    pictures = cache.get("pictures")
    return dict(pictures) if isinstance(pictures, dict) else {}


def _write_if_changed(path: Path, text: str) -> None:
    if path.is_file() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_text(text, encoding="utf-8")
    os.replace(tmp, path)


def _keep_svgs(folder: Path, built: list[BuiltDrawing]) -> None:
    wanted = set()
    for item in built:
        path = folder / item.drawing.atlas / f"{item.drawing.name}.svg"
        wanted.add(path)
        _write_if_changed(path, item.svg)
    if folder.is_dir():
        for path in folder.rglob("*.svg"):
            if path not in wanted:
                path.unlink()


def _render(item: BuiltDrawing) -> bytes:
    try:
        data = render_png(item.svg)
    except ArtError as error:
        raise ArtError(f"{item.drawing.source}: {error}") from None
    if png_size(data) != item.pixel_size:
        raise ArtError(f"{item.drawing.source}: rendered {png_size(data)}, "
                       f"expected {item.pixel_size}")
    return data


def _build_all(art_root: Path) -> list[BuiltDrawing]:
    built, problems = [], []
    for drawing in find_drawings(art_root):
        try:
            built.append(build_svg(drawing, art_root))
        except ArtError as error:
            problems.append(str(error))
    if problems:
        raise ArtError("\n".join(problems))
    return built


def build(ctx, jobs: int | None = None) -> Report:
    """Builds and renders what changed into ctx's content root; ArtError on any failure."""
    started = time.monotonic()
    art_root = ctx.repo / "art"
    report = Report()
    if not art_root.is_dir():
        return report
    built = _build_all(art_root)
    report.total = len(built)
    renderer = renderer_version()
    work = work_dir(ctx.out)
    cache_path = work / CACHE_NAME
    cache = _load_cache(cache_path, renderer)
    _keep_svgs(work / "svg", built)

    todo = []
    for item in built:
        target = ctx.own(item.drawing.sprite)
        if cache.get(item.drawing.key) == _digest(item.svg) and target.is_file():
            continue
        todo.append(item)

    # The biggest pictures take longest: start them first, so the small ones fill in after.
    todo.sort(key=lambda item: -item.size[0] * item.size[1])
    problems = []
    with ThreadPoolExecutor(max_workers=jobs or render_jobs()) as pool:
        # Each render is its own rsvg-convert process; the threads only wait on them.
        futures = [(item, pool.submit(_render, item)) for item in todo]
        for item, future in futures:
            try:
                ctx.write_bytes(item.drawing.sprite, future.result())
            except ArtError as error:
                problems.append(str(error))
                cache.pop(item.drawing.key, None)
                continue
            cache[item.drawing.key] = _digest(item.svg)
            report.rendered.append(item.drawing.key)

    current = {item.drawing.key for item in built}
    _write_if_changed(cache_path, json.dumps(
        {"renderer": renderer,
         "pictures": {k: v for k, v in sorted(cache.items()) if k in current}}, indent=0) + "\n")

    for atlas in ATLASES:
        if any(item.drawing.atlas == atlas for item in built):
            ctx.write_text(f"Sprite/{atlas}.json", json.dumps(atlas_file(atlas)) + "\n")

    report.seconds = time.monotonic() - started
    if problems:
        raise ArtError("\n".join(problems))
    return report


def run(ctx) -> None:
    try:
        report = build(ctx)
    except ArtError as error:
        raise SystemExit(f"art: a picture could not be made:\n{error}") from None
    if report.rendered:
        print(f"art: rendered {len(report.rendered)} of {report.total} pictures "
              f"in {report.seconds:.1f} s")
