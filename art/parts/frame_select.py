"""The selection frame over the selected inventory cell: a brass ring glowing sodium inward."""
from kit import BRASS, INK, SODIUM_LIGHT, blur, ink, layout, linear, rect

SIZE = (layout.CELL_SIZE, layout.CELL_SIZE)


def draw(pic):
    w, h = SIZE
    pic.add(rect(7, 7, w - 14, h - 14, r=9, fill="none", stroke=SODIUM_LIGHT, stroke_width=8,
                 opacity=0.7, filter=blur(pic, 4)))
    pic.add(rect(3.5, 3.5, w - 7, h - 7, r=11, fill="none", stroke=INK, stroke_width=7))
    pic.add(rect(3.5, 3.5, w - 7, h - 7, r=11, fill="none", stroke_width=4.5,
                 stroke=linear(pic, 0, 0, w, h, [(0, BRASS.light), (0.5, BRASS.base),
                                                 (1, BRASS.shadow)])))
    for cx, cy in ((8, 8), (w - 8, 8), (8, h - 8), (w - 8, h - 8)):
        pic.add(rect(cx - 4, cy - 4, 8, 8, r=1.5, fill=BRASS.light, **ink(1.5)))
