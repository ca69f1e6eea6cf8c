"""The panel of the menu and the start menu; titles and buttons go over it."""
from kit import layout, panel

SIZE = layout.DIALOG[2:]


def draw(pic):
    pic.add(panel(pic, 6, 4, SIZE[0] - 12, SIZE[1] - 14))
