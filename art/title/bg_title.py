"""The title screen: the hospital far off on its rise at night, seen through the chained gate
of its grounds. The sky is left quiet at the top for the title; the foreground below the gate's
top rail is dark for the buttons, and the foot of the picture darker still for the footer."""
from kit import (INK, SCREEN, SODIUM_LIGHT, TUBE_LIGHT, bare_tree, blur, film, group, iron_fence,
                 linear, moon, night_sky, path, polygon, rect, rng, street_lamp)

SIZE = SCREEN
HORIZON = 720           # the rise the hospital stands on meets the sky
GATE_TOP = 610          # the spear tips of the railings
GROUND = 1160           # where the railings stand


def hospital(pic):
    """Far away and dark: a long block, its taller middle with the emblem, a few windows."""
    r = rng("far hospital")
    out = group()
    body = "#121821"
    out.add(rect(150, 560, 450, 170, fill=body))
    out.add(rect(318, 500, 114, 230, fill=body))
    out.add(rect(140, 552, 470, 9, fill="#1b2330"))
    out.add(rect(310, 493, 130, 8, fill="#1b2330"))
    out.add(path("M368 512 h14 v11 h11 v14 h-11 v11 h-14 v-11 h-11 v-14 h11 Z", fill="#5b2624"))
    for row, wy in enumerate((580, 625, 670)):
        for col in range(10):
            wx = 168 + col * 43 + (16 if col >= 4 else 0) + (16 if col >= 6 else 0)
            if 318 < wx < 432:
                continue
            lit = {(1, 2): TUBE_LIGHT, (2, 8): "#d9b872"}.get((row, col))
            out.add(rect(wx, wy, 18, 26, fill=lit or "#0a0e14",
                         opacity=1 if lit else r.uniform(0.7, 1.0)))
            if lit:
                out.add(rect(wx - 10, wy - 10, 38, 46, fill=lit, opacity=0.25, filter=blur(pic, 8)))
    for wy in (530, 590, 650):
        out.add(rect(340, wy, 70, 30, fill="#0a0e14"))
    return out


def grounds(pic):
    """The rise, the drive up to the door, the mist lying over the grounds."""
    out = group(rect(0, HORIZON - 10, 750, GROUND - HORIZON + 180, fill=linear(
        pic, 0, HORIZON, 0, GROUND, [(0, "#1b2429"), (0.5, "#121920"), (1, "#090c11")])))
    out.add(path("M0 735 Q200 700 375 706 Q560 712 750 740 V760 H0 Z", fill="#161e24"))
    out.add(polygon([(355, 730), (395, 730), (560, GROUND), (190, GROUND)], fill=linear(
        pic, 0, 730, 0, GROUND, [(0, "#232d33"), (1, "#151b21")])))
    for y, height, opacity in ((700, 60, 0.16), (780, 90, 0.1), (900, 120, 0.07)):
        out.add(rect(-40, y, 830, height, r=height / 2, fill="#8fa596", opacity=opacity,
                     filter=blur(pic, 18)))
    return out


def gate(pic):
    """Tall railings close by, the gate in their middle chained shut, a rusted plate on it."""
    out = group(iron_fence(0, GATE_TOP, 750, GROUND - GATE_TOP, spacing=44,
                           colour="#06080c", gate=(236, 514)))
    out.add(rect(325, 766, 100, 64, r=4, fill="#3b2a22", stroke=INK, stroke_width=3))
    out.add(rect(333, 774, 84, 48, r=2, fill="none", stroke="#5a4032", stroke_width=2))
    for sx, sy in ((331, 772), (419, 772), (331, 824), (419, 824)):
        out.add(rect(sx - 2, sy - 2, 4, 4, fill="#7a6a58"))
    # Moonlight catching the bars' left edges.
    shine = group(fill="#b9cad8", opacity=0.1)
    px = 22
    while px < 750:
        shine.add(rect(px - 2.5, GATE_TOP + 12, 1.5, GROUND - GATE_TOP - 12))
        px += 44
    out.add(shine)
    return out


def draw(pic):
    pic.add(night_sky(pic, HORIZON, stars=44, seed="title"))
    pic.add(moon(pic, 118, 118, 34, seed="title"))
    pic.add(grounds(pic))
    pic.add(hospital(pic))
    pic.add(rect(0, 690, 750, 80, fill="#8fa596", opacity=0.08, filter=blur(pic, 22)))
    pic.add(bare_tree(60, 1000, 700, lean=8, seed="title-left", colour="#080b10"))
    pic.add(bare_tree(700, 980, 640, lean=-7, seed="title-right", colour="#080b10"))
    pic.add(street_lamp(pic, 655, GROUND - 20, 520, arm=48, colour=SODIUM_LIGHT))
    pic.add(gate(pic))
    pic.add(rect(0, GROUND - 30, 750, 1334 - GROUND + 30, fill=linear(
        pic, 0, GROUND - 30, 0, 1334, [(0, "#07090d", 0.7), (1, "#040508")])))
    film(pic, grain_strength=0.08, vignette_strength=0.75)
