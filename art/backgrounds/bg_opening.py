"""The opening story's picture: the dark under the sheet the player wakes beneath, the morgue's
tube a pale glow through the linen, its folds lying over the face. Dark enough everywhere for
the story's white lines to read over it."""
from kit import (INK, SCREEN, SHEET, TUBE_LIGHT, blur, film, group, linear, path, radial, rect,
                 rng)

SIZE = SCREEN


def draw(pic):
    w, h = SIZE
    r = rng("opening")
    pic.add(rect(0, 0, w, h, fill=linear(pic, 0, 0, 0, h, [(0, "#0b0e12"), (1, INK)])))
    # The tube over the slab, seen through the cloth: a soft, uneven brightness.
    pic.add(rect(0, 0, w, h, fill=radial(pic, w * 0.56, h * 0.36, w * 0.75,
                                         [(0, TUBE_LIGHT, 0.16), (0.5, TUBE_LIGHT, 0.05),
                                          (1, TUBE_LIGHT, 0)], ry=w * 0.5)))
    # The folds of the sheet: long soft ridges and troughs across the eyes.
    folds = group(filter=blur(pic, 24))
    for k in range(9):
        y0 = h * (0.12 + k * 0.1) + r.uniform(-30, 30)
        sag = r.uniform(40, 120)
        d = (f"M-40 {y0} C{w * 0.3} {y0 + sag} {w * 0.6} {y0 - sag * 0.6} {w + 40} "
             f"{y0 + r.uniform(-40, 40)}")
        folds.add(path(d, fill="none", stroke=SHEET.light if k % 2 else INK,
                       stroke_width=r.uniform(30, 70), opacity=0.08 if k % 2 else 0.35))
    pic.add(folds)
    # The weave, barely there where the light comes through.
    weave = group(stroke=SHEET.base, stroke_width=1, opacity=0.035)
    for k in range(0, h, 6):
        weave.add(path(f"M0 {k} H{w}"))
    pic.add(weave)
    film(pic, grain_strength=0.1, vignette_strength=0.8)
