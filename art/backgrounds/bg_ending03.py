"""The middle ending's picture: the hospital's gate in a grey morning fog. The railings and the
open gate across the upper part, the building behind them hardly more than a shape in the fog,
bare trees either side; the drive runs out through the gate toward the viewer and the fog lies
thick and dark over the ground, quiet for the story's lines."""
from kit import SCREEN, bare_tree, film, group, iron_fence, rect
from kit.outdoor.landscape import dark_foot, fog, graded_sky, road

SIZE = SCREEN
GROUND = 560


def hospital(pic):
    """The building behind the fog: two wings and the middle block, a few dark windows."""
    out = group(opacity=0.45)
    shade = "#5c6468"
    out.add(rect(90, 300, 570, GROUND - 300, fill=shade))
    out.add(rect(270, 220, 210, GROUND - 220, fill="#565e62"))
    for row, wy in enumerate((330, 400, 470)):
        for wx in (120, 180, 520, 580, 300, 400):
            out.add(rect(wx, wy, 34, 44, fill="#42494d"))
    return out


def draw(pic):
    w, h = SIZE
    pic.add(graded_sky(pic, GROUND, [(0, "#58616a"), (0.6, "#7b8489"), (1, "#8e979a")]))
    pic.add(hospital(pic))
    pic.add(fog(pic, 380, 220, "#9aa3a6", 0.7, seed="fog-high"))
    pic.add(rect(0, GROUND, w, h - GROUND, fill="#4b5357"))
    pic.add(road(pic, 375, GROUND - 10, 150, 600, h, "#3f4649", edge="#61696c"))
    pic.add(bare_tree(40, GROUND + 40, 520, lean=4, seed="gate-left", colour="#2b3136"))
    pic.add(bare_tree(700, GROUND + 30, 460, lean=-6, seed="gate-right", colour="#30363b"))
    # The railings either side of the gateway, its two posts, and the gate's leaves swung open
    # into the grounds, seen nearly edge-on, paler in the fog behind the posts.
    for x0 in (280, 440):
        pic.add(group(rect(x0 + (26 if x0 < 375 else 0), GROUND - 176, 6, 200),
                      rect(x0, GROUND - 150, 32, 6), rect(x0, GROUND - 40, 32, 6), fill="#4a5256"))
    pic.add(iron_fence(0, GROUND - 150, 270, 190, spacing=30, colour="#23282c"))
    pic.add(iron_fence(480, GROUND - 150, 270, 190, spacing=30, colour="#23282c"))
    for gx in (270, 480):
        pic.add(rect(gx - 10, GROUND - 190, 20, 230, fill="#1f2428"))
        pic.add(rect(gx - 14, GROUND - 200, 28, 14, fill="#1f2428"))
    pic.add(fog(pic, GROUND - 60, 200, "#a3abae", 0.45, seed="fog-gate"))
    pic.add(fog(pic, GROUND + 160, 420, "#4f575b", 0.6, seed="fog-low"))
    pic.add(dark_foot(pic, GROUND + 40, strength=0.72))
    film(pic, grain_strength=0.08, vignette_strength=0.65)
