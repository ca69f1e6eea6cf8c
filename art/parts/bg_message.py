"""The message box behind a remark (the player's own words); the text is a label over it."""
from kit import layout, remark_box

SIZE = layout.MESSAGE_BOX[2:]


def draw(pic):
    pic.add(remark_box(pic))
