"""The title's report button: a sealed envelope, for the defect report mail."""
from kit import BONE, INK, SIGNAL, button, circle, form, group, layout, path, rect, soft_shadow

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic)
    w, h = 50, 34
    x, y = cx - w / 2, cy - h / 2
    envelope = form(pic, rect(x, y, w, h, r=4), BONE, light=(0, -1), shadow=3, highlight=2)
    flap = path(f"M{x + 2} {y + 3} L{cx} {cy + 4} L{x + w - 2} {y + 3}", fill="none", stroke=INK,
                stroke_width=2.5, stroke_linejoin="round")
    seal = form(pic, circle(cx, cy + 3, 6), SIGNAL, light=(0, -1), shadow=2, highlight=1, line=2)
    pic.add(group(envelope, flap, seal, filter=soft_shadow(pic, 0, 3, 2, 0.7)))
