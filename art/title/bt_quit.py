"""The title's quit button: an open door with an arrow leaving through it."""
from kit import BONE, INK, arrow, button, form, group, layout, path, polygon, rect, soft_shadow

SIZE = layout.ROUND_BUTTON


def draw(pic):
    cx, cy = button(pic)
    frame = rect(cx - 24, cy - 26, 30, 52, r=2, fill=INK)
    door = form(pic, polygon([(cx - 24, cy - 26), (cx - 6, cy - 20), (cx - 6, cy + 30), (cx - 24, cy + 26)]),
                BONE, light=(0, -1), shadow=3, highlight=2)
    knob = path(f"M{cx - 11} {cy + 2} h0.1", stroke=INK, stroke_width=4, stroke_linecap="round")
    pic.add(group(frame, door, knob, filter=soft_shadow(pic, 0, 3, 2, 0.7)))
    pic.add(arrow(pic, cx + 15, cy, 28, "right"))
