"""The panel of the two confirmation dialogs (quit, start over)."""
from kit import layout, panel

SIZE = layout.DIALOG_SMALL[2:]


def draw(pic):
    pic.add(panel(pic, 6, 4, SIZE[0] - 12, SIZE[1] - 14))
