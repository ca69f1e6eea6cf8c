"""Content build step: renders every drawing under art/ into Sprite/<atlas>/<name>.png.

A pool of processes builds each drawing's SVG from the kit and renders it with rsvg-convert.
Work is skipped at two levels, recorded in <content root>-art/rendered.json:
- a drawing whose file, kit and renderer are unchanged, and whose PNG and SVG are there, is
  not even run;
- a drawing that is run but makes the same SVG as the PNG already there is not rendered.
The SVGs are kept in <content root>-art/svg/<atlas>/<name>.svg, to be looked at.
"""
from __future__ import annotations

import json
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import art_sources  # noqa: E402
from art_sources import (ATLASES, ArtError, Drawing, find_drawings, kit_digest,  # noqa: E402
                         make_picture, renderer_version, source_digest, svg_digest, use_kit)

CACHE_NAME = "rendered.json"


class Report:
    """What a build did: how many drawings there are, which were run and which rendered."""

    def __init__(self):
        self.total = 0
        self.built: list[str] = []
        self.rendered: list[str] = []
        self.seconds = 0.0


def work_dir(out: Path) -> Path:
    """The build-tree folder beside the content root that keeps the SVGs and the hashes."""
    return out.parent / f"{out.name}-art"


def render_jobs() -> int:
    """How many processes build and render at once: every core this process may use, unless
    VELMORA_ART_JOBS says otherwise."""
    asked = os.environ.get("VELMORA_ART_JOBS", "")
    if asked.isdigit() and int(asked) > 0:
        return int(asked)
    return max(1, len(os.sched_getaffinity(0)))


def atlas_file(atlas: str, has_pictures: bool = True) -> dict:
    """Sprite/<atlas>.json: the folder of its pictures, and their density when it is not the
    engine's default of 100 pixels a world unit. An atlas with no picture yet is an empty list of
    sprites, so that a scene naming it loads before its first picture is drawn."""
    if not has_pictures:
        return {"sprites": []}
    content = {"folder": atlas}
    if art_sources.RENDER_DENSITY != 1:
        content["pixelsPerUnit"] = 100 * art_sources.RENDER_DENSITY
    return content


def _load_cache(path: Path, renderer: str) -> dict[str, dict]:
    try:
        cache = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return {}
    if not isinstance(cache, dict) or cache.get("renderer") != renderer:
        return {}
    pictures = cache.get("pictures")
    if not isinstance(pictures, dict):
        return {}
    return {k: v for k, v in pictures.items() if isinstance(v, dict)}


def _write_if_changed(path: Path, text: str) -> None:
    if path.is_file() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_text(text, encoding="utf-8")
    os.replace(tmp, path)


def _svg_file(work: Path, drawing: Drawing) -> Path:
    return work / "svg" / drawing.atlas / f"{drawing.name}.svg"


def _remove_stale_svgs(work: Path, drawings: list[Drawing]) -> None:
    wanted = {_svg_file(work, d) for d in drawings}
    for path in (work / "svg").rglob("*.svg") if (work / "svg").is_dir() else []:
        if path not in wanted:
            path.unlink()


def _area(entry: dict | None) -> float:
    size = entry.get("size") if entry else None
    if isinstance(size, list) and len(size) == 2:
        return size[0] * size[1]
    return float("inf")       # never built: it may well be big


def build(ctx, jobs: int | None = None) -> Report:
    """Builds and renders what changed into ctx's content root; ArtError on any failure."""
    started = time.monotonic()
    art_root = ctx.repo / "art"
    report = Report()
    if not art_root.is_dir():
        return report
    drawings = find_drawings(art_root)
    report.total = len(drawings)
    renderer = renderer_version()
    work = work_dir(ctx.out)
    cache_path = work / CACHE_NAME
    cache = _load_cache(cache_path, renderer)
    kit = kit_digest(art_root)

    todo = []
    for drawing in drawings:
        target = ctx.own(drawing.sprite)
        entry = cache.get(drawing.key)
        source = source_digest(kit, drawing)
        have_png = target.is_file()
        if (entry and entry.get("source") == source and have_png
                and _svg_file(work, drawing).is_file()):
            continue
        todo.append((drawing, source, entry.get("svg") if entry and have_png else None))
    # The biggest pictures take longest: start them first, so the small ones fill in after.
    todo.sort(key=lambda item: -_area(cache.get(item[0].key)))

    problems = []
    if todo:
        workers = min(jobs or render_jobs(), len(todo))
        with ProcessPoolExecutor(max_workers=workers, initializer=use_kit,
                                 initargs=(art_root,)) as pool:
            futures = [(drawing, source, pool.submit(make_picture, drawing, art_root, rendered))
                       for drawing, source, rendered in todo]
            for drawing, source, future in futures:
                try:
                    built, png = future.result()
                except ArtError as error:
                    problems.append(str(error))
                    cache.pop(drawing.key, None)
                    continue
                report.built.append(drawing.key)
                _write_if_changed(_svg_file(work, drawing), built.svg)
                if png is not None:
                    ctx.write_bytes(drawing.sprite, png)
                    report.rendered.append(drawing.key)
                cache[drawing.key] = {"source": source, "svg": svg_digest(built.svg),
                                      "size": list(built.size)}

    _remove_stale_svgs(work, drawings)
    current = {d.key for d in drawings}
    _write_if_changed(cache_path, json.dumps(
        {"renderer": renderer,
         "pictures": {k: v for k, v in sorted(cache.items()) if k in current}},
        indent=0) + "\n")
    for atlas in ATLASES:
        has_pictures = any(d.atlas == atlas for d in drawings)
        ctx.write_text(f"Sprite/{atlas}.json", json.dumps(atlas_file(atlas, has_pictures)) + "\n")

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
