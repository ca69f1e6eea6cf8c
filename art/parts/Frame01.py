"""The item popup's ordinary frame, beneath the 480 x 480 item picture."""
from kit import item_frame, layout

SIZE = layout.ITEM_POPUP_FRAME[2:]


def draw(pic):
    pic.add(item_frame(pic))
