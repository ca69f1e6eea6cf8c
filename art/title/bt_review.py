"""The title's review button: a star, for rating the game on its store page."""
import math

from kit import BRASS, PathData, button, form, group, layout, path, soft_shadow

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic)
    outer, inner = 27, 11.5
    d = PathData()
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = math.radians(-90 + k * 36)
        x, y = cx + r * math.cos(a), cy + 2 + r * math.sin(a)
        if k == 0:
            d.M(x, y)
        else:
            d.L(x, y)
    d.Z()
    pic.add(group(form(pic, path(d), BRASS, light=(-1, -1), shadow=4, highlight=2),
                  filter=soft_shadow(pic, 0, 3, 2, 0.7)))
