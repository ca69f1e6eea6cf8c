"""The padlock on a hint or answer button while that part is locked."""
from kit import BRASS, INK, PathData, STEEL, form, group, path, rect, soft_shadow

SIZE = (44, 52)


def draw(pic):
    shackle = PathData().M(12, 24).V(15).A(10, 10, 0, 0, 1, 32, 15).V(24)
    body = form(pic, rect(5, 22, 34, 26, r=5), BRASS, light=(-1, -1), shadow=3, highlight=2)
    keyhole = path("M22 31 a3.5 3.5 0 1 1 0.01 0 M20.5 34 h3 l1 7 h-5 Z", fill=INK)
    pic.add(group(path(shackle, fill="none", stroke=INK, stroke_width=8, stroke_linecap="round"),
                  path(shackle, fill="none", stroke=STEEL.light, stroke_width=4, stroke_linecap="round"),
                  body, keyhole, filter=soft_shadow(pic, 0, 2, 1.5, 0.7)))
