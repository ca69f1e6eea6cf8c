"""The title's share button: three linked points, the sign for passing something on."""
from kit import BONE, INK, button, circle, form, group, layout, line, soft_shadow

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic)
    points = [(cx + 16, cy - 19), (cx - 18, cy), (cx + 16, cy + 19)]
    links = group(stroke=INK, stroke_width=9, stroke_linecap="round")
    inner = group(stroke=BONE.base, stroke_width=5, stroke_linecap="round")
    for a, b in ((points[1], points[0]), (points[1], points[2])):
        links.add(line(a[0], a[1], b[0], b[1]))
        inner.add(line(a[0], a[1], b[0], b[1]))
    dots = group(*[form(pic, circle(x, y, 10), BONE, light=(0, -1), shadow=3, highlight=2) for x, y in points])
    pic.add(group(links, inner, dots, filter=soft_shadow(pic, 0, 3, 2, 0.7)))
