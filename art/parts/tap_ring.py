"""The tap effect's particle: a soft pale ring (the emitter tints it)."""
from kit import circle, glow

SIZE = (96, 96)


def draw(pic):
    pic.add(circle(48, 48, 34, fill="none", stroke="#eef6ee", stroke_width=6,
                   filter=glow(pic, "#dcefe3", 5, 0.8)))
    pic.add(circle(48, 48, 34, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.9))
