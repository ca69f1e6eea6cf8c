"""The footer bar: steel with its brass trim along the room's edge, and a sunk socket for
each of the three move buttons."""
from kit import bar, layout, tray

SIZE = layout.FOOTER[2:]


def draw(pic):
    pic.add(bar(pic, *SIZE, edge="top", seed="footer"))
    for button in (layout.LEFT_BUTTON, layout.BACK_BUTTON, layout.RIGHT_BUTTON):
        x, y, w, h = layout.local(button, layout.FOOTER)
        pic.add(tray(pic, x - 6, y - 6, w + 12, h + 8))
