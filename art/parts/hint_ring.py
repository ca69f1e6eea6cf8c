"""The hotspot hint's mark: a soft ring of lamp light around something that can be touched now,
outlined so it reads on a pale wall as on a dark one. Stretched to the object's size."""
from kit import INK, LAMP_LIGHT, blur, circle

SIZE = (192, 192)
RADIUS = 74


def draw(pic):
    cx, cy = SIZE[0] / 2, SIZE[1] / 2
    pic.add(circle(cx, cy, RADIUS, fill="none", stroke=LAMP_LIGHT, stroke_width=16, opacity=0.45,
                   filter=blur(pic, 7)))
    pic.add(circle(cx, cy, RADIUS, fill="none", stroke=INK, stroke_width=8, opacity=0.7))
    pic.add(circle(cx, cy, RADIUS, fill="none", stroke=LAMP_LIGHT, stroke_width=4, opacity=0.95))
    pic.add(circle(cx, cy, RADIUS - 9, fill="none", stroke=LAMP_LIGHT, stroke_width=2, opacity=0.3))
