"""The start menu's background: the closed hospital at night, seen from beyond its railings.
The sky above is left quiet for the title label; the forecourt below is dark for the buttons."""
from kit import (INK, NIGHT, SCREEN, SIGNAL, SLATE, SODIUM_LIGHT, STEEL, TUBE_LIGHT, bare_tree, blur,
                 film, form, glow, group, iron_fence, linear, moon, night_sky, path,
                 polygon, rect, rng, street_lamp, window)

SIZE = SCREEN
HORIZON = 1000          # where the building meets the ground
ROOF = 420


def facade(pic):
    r = rng("facade")
    out = group()
    wall = linear(pic, 0, ROOF, 0, HORIZON, [(0, "#26303c"), (1, "#1a212b")])
    # Two wings and the taller middle block with its emblem.
    out.add(rect(40, ROOF, 670, HORIZON - ROOF, fill=wall, stroke=INK, stroke_width=3))
    out.add(rect(262, ROOF - 110, 226, HORIZON - ROOF + 110, fill=linear(
        pic, 0, ROOF - 110, 0, HORIZON, [(0, "#2b3644"), (1, "#1c232d")]), stroke=INK,
        stroke_width=3))
    for x0, x1, top in ((30, 720, ROOF), (252, 498, ROOF - 110)):
        out.add(rect(x0, top - 14, x1 - x0, 16, fill=SLATE.light, stroke=INK, stroke_width=2.5))
    out.add(form(pic, path("M375 348 m-34 0 a34 34 0 1 0 68 0 a34 34 0 1 0 -68 0"), STEEL,
                 light=(1, -1), shadow=5))
    out.add(path("M365 322 h20 v16 h16 v20 h-16 v16 h-20 v-16 h-16 v-20 h16 Z", fill=SIGNAL.shadow,
                 stroke=INK, stroke_width=2))
    # Rows of windows, almost all dark; one lit a sickly green, one broken.
    lit = {(2, 1): TUBE_LIGHT}
    for row, wy in enumerate((462, 580, 698)):
        for col, wx in enumerate((70, 150, 538, 618)):
            out.add(window(pic, wx, wy, 58, 78, lit=lit.get((row, col)),
                           broken=(row, col) == (0, 3)))
        for col, wx in enumerate((290, 391)):
            out.add(window(pic, wx, wy, 70, 78, panes=(2, 3),
                           lit="#8fa596" if (row, col) == (1, 0) else None))
    # Boards nailed over two windows of the ground floor, moonlight on the blocks' right edges.
    for bx in (70, 618):
        for k, (tilt, dy) in enumerate(((-8, 18), (6, 44), (-3, 66))):
            out.add(rect(bx - 8, 698 + dy, 74, 11, fill="#4a3d30", stroke=INK, stroke_width=2,
                         transform=f"rotate({tilt} {bx + 29} {698 + dy})"))
    for ex, top in ((707, ROOF), (485, ROOF - 110)):
        out.add(rect(ex - 5, top, 5, HORIZON - top, fill="#b9cad8", opacity=0.14))
    # The entrance: a canopy, a shutter rolled down over the doors, a red lamp above.
    out.add(rect(300, 822, 150, 178, fill="#11161d", stroke=INK, stroke_width=3))
    shutter = group(stroke="#3b4757", stroke_width=2)
    for sy in range(832, 1000, 9):
        shutter.add(path(f"M304 {sy} H446"))
    out.add(shutter)
    out.add(rect(300, 822, 150, 178, fill=linear(pic, 0, 822, 0, 1000,
                                                 [(0, INK, 0.7), (0.4, INK, 0.1), (1, INK, 0.4)])))
    out.add(polygon([(270, 808), (480, 808), (500, 826), (250, 826)], fill=SLATE.base,
                    stroke=INK, stroke_width=3))
    out.add(group(rect(366, 786, 18, 12, r=4, fill="#e0493f"),
                  filter=glow(pic, "#e0493f", 8, 0.9)))
    for step, sy in enumerate((1000, 1012, 1024)):
        out.add(rect(288 - step * 14, sy, 174 + step * 28, 12, fill=NIGHT.light, stroke=INK,
                     stroke_width=2))
    # Grime running down from the roof.
    for _ in range(14):
        sx = r.uniform(50, 700)
        out.add(rect(sx, ROOF, r.uniform(6, 18), r.uniform(60, 220), fill="#0b0e13",
                     opacity=0.35, filter=blur(pic, 4)))
    return out


def ground(pic):
    out = group(rect(0, HORIZON, 750, 334, fill=linear(
        pic, 0, HORIZON, 0, 1334, [(0, "#161c24"), (1, "#0b0e13")])))
    # Wet tarmac: the lit window and the lamp reflected in long streaks.
    for x, colour, width in ((178, TUBE_LIGHT, 26), (325, "#8fa596", 30), (150, SODIUM_LIGHT, 50)):
        out.add(rect(x, HORIZON + 30, width, 260, fill=linear(
            pic, 0, HORIZON + 30, 0, HORIZON + 290, [(0, colour, 0.22), (1, colour, 0)]),
            filter=blur(pic, 8)))
    out.add(rect(0, HORIZON - 40, 750, 110, fill="#8fa596", opacity=0.07, filter=blur(pic, 20)))
    return out


def draw(pic):
    pic.add(night_sky(pic, HORIZON, stars=36, seed="start"))
    pic.add(moon(pic, 640, 92, 30, seed="start"))
    pic.add(bare_tree(716, 1004, 520, lean=-6, seed="right", colour="#0c1016"))
    pic.add(facade(pic))
    pic.add(ground(pic))
    pic.add(bare_tree(36, 1070, 560, lean=6, seed="left", colour="#090c11"))
    pic.add(street_lamp(pic, 112, 1160, 470, arm=58))
    pic.add(iron_fence(0, 1080, 750, 190, gate=(260, 490), colour="#07090d"))
    pic.add(rect(0, 1250, 750, 84, fill=linear(pic, 0, 1250, 0, 1334,
                                               [(0, "#07090d", 0.6), (1, "#07090d")])))
    film(pic, grain_strength=0.08, vignette_strength=0.7)
