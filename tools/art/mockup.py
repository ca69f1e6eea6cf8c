#!/usr/bin/env python3
"""Composes the built interface pictures into mock-ups of the screen, placed on the
rectangles of kit.layout, to judge whether they read as one game. Build the content first.

    mockup.py --content build/content --screen game --out /tmp/game.png
    mockup.py --content build/content --screen start --out /tmp/start.png
    mockup.py --screen room --room bg_game01_01 --icons item009,item003 --out /tmp/morgue.png
    mockup.py --screen closeup --room bg_game01_01 --popup spare001 --out /tmp/arm.png
    mockup.py --screen game --room bg_game01_02 --item item001 --text "..." --out /tmp/key.png

Screens: game (room, header, footer, item popup, remark), room (the room alone, or with a
message if --text), closeup (a close-up popup over the room), narration, start, confirm,
curtain (shut).

--room, --popup, --item and --icons show the built pictures of a view (composed from its
template, as template_view.py does; --hide and --show switch its nodes), a close-up popup, an
item popup picture and inventory icons; without them kit drawings stand in.
"""
from __future__ import annotations

import argparse
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from art_sources import render_png, use_kit  # noqa: E402
from compose import document, label, picture  # noqa: E402
import template_view  # noqa: E402

use_kit(Path(__file__).resolve().parents[2] / "art")

import kit  # noqa: E402
from kit import layout  # noqa: E402


def stand_in_room(pic):
    light = kit.Light(source=(520, -60), colour=kit.TUBE_LIGHT, reach=1050, strength=0.2)
    pic.add(kit.wall(pic, 0, 0, 750, 690, paint=kit.MOSS, lower=kit.SLATE, peel=0.4, seed=4))
    pic.add(kit.tiled_floor(pic, -40, 790, 690, 1000, (375, 430), tiles_across=9, tiles_deep=4,
                            second=kit.tone("#4c5a58"), seed=3))
    pic.add(light.shadow(pic, [(90, 690), (300, 690), (300, 250), (90, 250)], length=140))
    pic.add(kit.door(pic, 90, 230, 210, 460, light=light.toward(195, 460)))
    pic.add(kit.cabinet(pic, 410, 500, 250, 190, rows=2, light=light.toward(535, 600)))
    pic.add(kit.tube_light(pic, 380, 8, 260, glow=0.8))
    pic.add(light.wash(pic))
    kit.film(pic, vignette_strength=0.75)


def stand_in_key_icon(pic):
    pic.add(kit.key(pic, 24, 36, 62, angle=28, line=2))


def stand_in_note_icon(pic):
    pic.add(kit.note(pic, 18, 14, 60, 70, angle=-6, writing=3, seed=2))


def stand_in_key_picture(pic):
    pic.add(kit.key(pic, 110, 170, 300, angle=24))


STAND_INS = {
    "room": (kit.VIEW, stand_in_room),
    "key_icon": (kit.ICON, stand_in_key_icon),
    "note_icon": (kit.ICON, stand_in_note_icon),
    "key_picture": (kit.ITEM_PICTURE, stand_in_key_picture),
}


def stand_ins(folder: Path) -> dict[str, Path]:
    files = {}
    for name, (size, draw) in STAND_INS.items():
        pic = kit.Picture(name, *size)
        draw(pic)
        files[name] = folder / f"{name}.png"
        files[name].write_bytes(render_png(pic.to_svg()))
    return files


def built_pictures(args, folder: Path) -> dict[str, Path]:
    """The built pictures the options ask for, under the names the screens use."""
    files = {}
    if args.room:
        layers = template_view.view_layers(args.content, args.room, template_view.names(args.hide),
                                           template_view.names(args.show))
        files["room"] = folder / "room_built.png"
        files["room"].write_bytes(template_view.compose(template_view.VIEW_SIZE, layers))
    if args.popup:
        size, layers = template_view.popup_layers(args.content, args.popup,
                                                  template_view.names(args.hide),
                                                  template_view.names(args.show))
        files["closeup"] = folder / "closeup_built.png"
        files["closeup"].write_bytes(template_view.compose(size, layers))
    if args.item:
        size, layers = template_view.popup_layers(args.content, args.item)
        files["key_picture"] = folder / "item_built.png"
        body = [picture(layer.file, layer.x, layer.y, layer.w, layer.h) for layer in layers]
        files["key_picture"].write_bytes(render_png(document(*size, body, background="none")))
    icons = [item.strip() for item in (args.icons or "").split(",") if item.strip()]
    for k, item in enumerate(icons):
        files[f"icon{k}"] = args.content / "Sprite" / "items" / f"{item}i.png"
    return files


class Screen:
    def __init__(self, content: Path, extra: dict[str, Path], text: str | None = None):
        self.parts = content / "Sprite" / "parts"
        self.extra = extra
        self.message = text
        self.body: list[str] = []

    def part(self, name: str, rect, opacity: float = 1.0) -> None:
        self.body.append(picture(self.parts / f"{name}.png", *rect, opacity=opacity))

    def image(self, name: str, rect) -> None:
        self.body.append(picture(self.extra[name], *rect))

    def text(self, text: str, rect, size: float, colour: str = "#e6ece4",
             weight: str = "normal") -> None:
        """Centred in the rectangle, broken into lines that fit its width (roughly: the
        mock-up's font is not the game's)."""
        x, y, w, h = rect
        per_line = max(1, int(w / (size * 0.55)))
        lines: list[str] = []
        for word in text.split():
            if lines and len(lines[-1]) + 1 + len(word) <= per_line:
                lines[-1] += " " + word
            else:
                lines.append(word)
        step = size * 1.3
        top = y + h / 2 - step * (len(lines) - 1) / 2 + size * 0.36
        for k, part in enumerate(lines):
            self.body.append(label(part, x + w / 2, top + k * step, size, colour, weight=weight))


def cell_rect(index: int):
    x, y, _, size = layout.CELLS_VIEW
    return (x + index * (layout.CELL_SIZE + layout.CELL_SPACING), y, size, size)


def bars(s: Screen) -> None:
    """The room with the header and the footer around it."""
    s.image("room", layout.ROOM)
    s.part("bg_header", layout.HEADER)
    s.text("Morgue", layout.ROOM_NAME, 22, weight="bold")
    s.part("bt_menu", layout.MENU_BUTTON)
    s.part("bt_hint", layout.HINT_BUTTON)
    s.part("arrow_left", layout.ARROW_LEFT, opacity=0)
    s.part("arrow_right", layout.ARROW_RIGHT)
    icons = sorted((name for name in s.extra if name.startswith("icon")),
                   key=lambda name: int(name[4:])) or ["key_icon", "note_icon"]
    for i in range(layout.CELLS_VISIBLE):
        s.part("bg_item02" if i < len(icons) else "bg_item01", cell_rect(i))
        if i < len(icons):
            x, y, size, _ = cell_rect(i)
            inset = (size - layout.CELL_ICON) / 2
            s.image(icons[i], (x + inset, y + inset, layout.CELL_ICON, layout.CELL_ICON))
    s.part("frame_select", cell_rect(0))
    s.part("bg_footer", layout.FOOTER)
    s.part("bt_left", layout.LEFT_BUTTON)
    s.part("bt_back", layout.BACK_BUTTON)
    s.part("bt_right", layout.RIGHT_BUTTON)


def game_screen(s: Screen) -> None:
    bars(s)
    x, y, w, h = layout.ROOM
    s.body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#000" opacity="0.55"/>')
    s.part("Frame02", layout.ITEM_POPUP_FRAME)
    s.image("key_picture", layout.ITEM_PICTURE_AT)
    s.part("bt_close", layout.CLOSE_BUTTON)
    s.part("bg_message", layout.MESSAGE_BOX)
    s.text(s.message or "You got the brass key.", layout.MESSAGE_TEXT, 28)


def room_screen(s: Screen) -> None:
    bars(s)
    if s.message:
        s.part("bg_message", layout.MESSAGE_BOX)
        s.text(s.message, layout.MESSAGE_TEXT, 28)


def closeup_screen(s: Screen) -> None:
    bars(s)
    x, y, w, h = layout.ROOM
    s.body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#000" opacity="0.55"/>')
    if "closeup" not in s.extra:
        raise SystemExit("mockup: the closeup screen needs --popup SPARE_ID")
    s.image("closeup", layout.CLOSEUP_AT)
    s.part("bt_close", layout.CLOSE_BUTTON)
    if s.message:
        s.part("bg_message", layout.MESSAGE_BOX)
        s.text(s.message, layout.MESSAGE_TEXT, 28)


def narration_screen(s: Screen) -> None:
    bars(s)
    s.part("bg_narration", layout.MESSAGE_BOX)
    s.text("Somewhere above, a door swings shut.", layout.MESSAGE_TEXT, 28, "#cfd9cf")


def start_screen(s: Screen) -> None:
    s.part("bg_start", (0, 0, 750, 1334))
    s.text("VELMORA", (0, 150, 750, 120), 84, "#dfe8dc", weight="bold")
    names = ["Start", "Continue", "Start over"]
    bw, bh = layout.WIDE_BUTTON
    for k, name in enumerate(names):
        rect = ((750 - bw) / 2, 860 + k * (bh + 18), bw, bh)
        s.part("bt_wide", rect)
        s.text(name, (rect[0], rect[1] - 3, bw, bh), 32, weight="bold")
    s.part("bt_sound_on", (632, 1218, *layout.ROUND_BUTTON))


def confirm_screen(s: Screen) -> None:
    game_screen(s)
    s.body.append('<rect width="750" height="1334" fill="#000" opacity="0.6"/>')
    s.part("bg_dialog_small", layout.DIALOG_SMALL)
    x, y, w, h = layout.DIALOG_SMALL
    s.text("Start over from the beginning?", (x, y + 90, w, 60), 30)
    bw, bh = layout.SHORT_BUTTON
    gap = 40
    left = x + (w - 2 * bw - gap) / 2
    for k, name in enumerate(("Yes", "No")):
        rect = (left + k * (bw + gap), y + h - bh - 70, bw, bh)
        s.part("bt_short", rect)
        s.text(name, (rect[0], rect[1] - 3, bw, bh), 32, weight="bold")


def curtain_screen(s: Screen) -> None:
    game_screen(s)
    width, height = layout.CURTAIN_PANEL
    s.part("curtain_left", (0, 0, width, height))
    s.part("curtain_right", (750 - width, 0, width, height))


SCREENS = {"game": game_screen, "room": room_screen, "closeup": closeup_screen,
           "narration": narration_screen, "start": start_screen, "confirm": confirm_screen,
           "curtain": curtain_screen}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, default=Path("build/content"))
    parser.add_argument("--screen", choices=sorted(SCREENS), default="game")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--room", help="a built view to show as the room")
    parser.add_argument("--hide", default="", help="the room's or popup's nodes to hide")
    parser.add_argument("--show", default="", help="the room's or popup's nodes to show")
    parser.add_argument("--popup", help="a built close-up popup (the closeup screen)")
    parser.add_argument("--item", help="a built item popup picture (the game screen)")
    parser.add_argument("--icons", help="built inventory icons, comma-separated item ids")
    parser.add_argument("--text", help="the message shown")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        pictures = stand_ins(Path(folder))
        pictures.update(built_pictures(args, Path(folder)))
        screen = Screen(args.content, pictures, args.text)
        SCREENS[args.screen](screen)
        args.out.write_bytes(render_png(document(750, 1334, screen.body)))
    print(f"{args.out}: the {args.screen} screen")
    return 0


if __name__ == "__main__":
    sys.exit(main())
