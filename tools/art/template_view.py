"""Composes a built view or close-up popup as the game draws it: its background and every
picture of its template at its node's place, in template order, so the pictures can be judged
together before the game runs. Build the content first.

    template_view.py --content build/content --view bg_game01_01 --out /tmp/morgue.png
    template_view.py --content build/content --view bg_game01_01 --hide Sheet,Door --out a.png
    template_view.py --content build/content --popup spare001 --hide Fist --show Palm --out b.png

`--hide` and `--show` name event nodes (or Node/Child paths) to switch off or on, as the game's
room refresh does for its special objects and takes; `--handles` draws the touch-point handles
too. mockup.py puts such a view or popup into the game screen.
"""
from __future__ import annotations

import argparse
import json
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from art_sources import png_size, render_png  # noqa: E402
from compose import document, picture  # noqa: E402

VIEW_SIZE = (750, 1000)
PIXELS_PER_UNIT = 100


@dataclass
class Layer:
    file: Path
    x: float
    y: float
    w: float
    h: float
    opacity: float = 1.0


def sprite_file(content: Path, reference: str) -> Path:
    """Sprite/objects#object001 -> <content>/Sprite/objects/object001.png"""
    atlas, _, name = reference.partition("#")
    return content / atlas / f"{name}.png"


def _component(node: dict, kind: str) -> dict | None:
    return next((c for c in node.get("components", []) if c["type"] == kind), None)


def _shown(path: str, node: dict, hide: set[str], show: set[str]) -> bool:
    if path in show or node["name"] in show:
        return True
    if path in hide or node["name"] in hide:
        return False
    return node.get("active", True)


def _alpha(graphic: dict) -> float:
    colour = graphic.get("color")
    return colour[3] if colour else 1.0


def view_layers(content: Path, view_id: str, hide: set[str] = frozenset(),
                show: set[str] = frozenset(), handles: bool = False) -> list[Layer]:
    """The pictures of a main or close-up view, lowest first, in view pixels."""
    main = view_id[:-1] if view_id[-1].isalpha() else view_id
    template = json.loads((content / "Templates" / f"{main}.json").read_text(encoding="utf-8"))
    view = next((c for c in template["children"] if c["name"] == view_id), None)
    if view is None:
        raise SystemExit(f"template_view: Templates/{main}.json has no view {view_id}")
    layers = []
    for part in view["children"]:
        renderer = _component(part, "SpriteRenderer")
        if renderer:
            layers.append(_world_layer(content, renderer, (0.0, 0.0)))
        if part["name"] != "EventArea":
            continue
        for node in part.get("children", []):
            if not _shown(node["name"], node, hide, show):
                continue
            origin = tuple(node.get("position", (0, 0)))
            for child in node.get("children", []):
                path = f"{node['name']}/{child['name']}"
                if child["name"] == "TouchPoint" and not handles:
                    continue
                if not _shown(path, child, hide, show):
                    continue
                renderer = _component(child, "SpriteRenderer")
                if renderer and _alpha(renderer) > 0:
                    position = child.get("position", (0, 0))
                    layers.append(_world_layer(content, renderer, (origin[0] + position[0],
                                                                   origin[1] + position[1])))
    return layers


def _world_layer(content: Path, renderer: dict, position) -> Layer:
    file = sprite_file(content, renderer["sprite"])
    if not file.is_file():
        raise SystemExit(f"template_view: no picture {file}")
    w, h = png_size(file.read_bytes())
    cx = VIEW_SIZE[0] / 2 + position[0] * PIXELS_PER_UNIT
    cy = VIEW_SIZE[1] / 2 - position[1] * PIXELS_PER_UNIT
    return Layer(file, cx - w / 2, cy - h / 2, w, h, _alpha(renderer))


def popup_layers(content: Path, popup_id: str, hide: set[str] = frozenset(),
                 show: set[str] = frozenset()) -> tuple[tuple[int, int], list[Layer]]:
    """The size of a close-up popup or item popup and its pictures, lowest first, in its own
    pixels (y down)."""
    root = json.loads((content / "Templates" / f"{popup_id}.json").read_text(encoding="utf-8"))
    size = tuple(_component(root, "RectTransform")["sizeDelta"])
    layers: list[Layer] = []

    def walk(node: dict, parent_centre: tuple[float, float], path: str) -> None:
        rect = _component(node, "RectTransform")
        w, h = rect["sizeDelta"] if rect else size
        dx, dy = rect.get("anchoredPosition", (0, 0)) if rect else (0, 0)
        centre = (parent_centre[0] + dx, parent_centre[1] - dy)
        image = _component(node, "UiImage")
        if image and _alpha(image) > 0:
            layers.append(Layer(sprite_file(content, image["sprite"]), centre[0] - w / 2,
                                centre[1] - h / 2, w, h, _alpha(image)))
        for child in node.get("children", []):
            child_path = f"{path}/{child['name']}".lstrip("/")
            name_path = "/".join(child_path.split("/")[-2:])
            if _shown(name_path, child, hide, show):
                walk(child, centre, child_path)

    walk(root, (size[0] / 2, size[1] / 2), "")
    return size, layers


def compose(size: tuple[float, float], layers: list[Layer]) -> bytes:
    body = [picture(layer.file, layer.x, layer.y, layer.w, layer.h, opacity=layer.opacity)
            for layer in layers]
    return render_png(document(size[0], size[1], body, background="#000000"))


def names(text: str) -> set[str]:
    return {name.strip() for name in text.split(",") if name.strip()}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, default=Path("build/content"))
    which = parser.add_mutually_exclusive_group(required=True)
    which.add_argument("--view", help="a main or close-up view id")
    which.add_argument("--popup", help="a close-up popup or item popup id")
    parser.add_argument("--hide", default="", help="nodes to hide, comma-separated")
    parser.add_argument("--show", default="", help="nodes to show, comma-separated")
    parser.add_argument("--handles", action="store_true", help="draw the touch-point handles")
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()
    if args.view:
        size, layers = VIEW_SIZE, view_layers(args.content, args.view, names(args.hide),
                                              names(args.show), args.handles)
    else:
        size, layers = popup_layers(args.content, args.popup, names(args.hide), names(args.show))
    args.out.write_bytes(compose(size, layers))
    print(f"{args.out}: {args.view or args.popup}, {len(layers)} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
