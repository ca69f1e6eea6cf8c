"""Where the interface pieces sit on the 750 x 1334 screen, in design pixels (x, y, w, h from
the top-left corner). The header and footer pictures are drawn around these rectangles and the
game scene places its nodes on them; docs/content/ART.md gives the same table."""

HEADER = (0, 0, 750, 167)
ROOM = (0, 167, 750, 1000)
FOOTER = (0, 1167, 750, 167)

# Header (screen coordinates; the header starts at the top).
ROOM_NAME = (150, 12, 450, 40)          # the plate the room's name label sits on
MENU_BUTTON = (8, 60, 96, 96)
HINT_BUTTON = (646, 60, 96, 96)
ARROW_LEFT = (112, 78, 26, 60)
ARROW_RIGHT = (612, 78, 26, 60)
CELL_SIZE = 88
CELL_SPACING = 6                        # pitch 94: the bar scrolls by whole cells
CELLS_VISIBLE = 5
CELLS_VIEW = (143, 64, CELLS_VISIBLE * CELL_SIZE + (CELLS_VISIBLE - 1) * CELL_SPACING, CELL_SIZE)
CELL_ICON = 80                          # the icon drawn centred in its cell
INVENTORY_TRAY = (106, 56, 538, 100)    # the sunk channel behind arrows and cells

# Footer (screen coordinates).
LEFT_BUTTON = (24, 1199, 168, 112)
BACK_BUTTON = (291, 1199, 168, 112)
RIGHT_BUTTON = (558, 1199, 168, 112)

# Over the room.
ITEM_POPUP_FRAME = (75, 197, 600, 600)  # Frame01 / Frame02; the picture sits in its middle
ITEM_PICTURE_AT = (135, 257, 480, 480)
CLOSEUP_AT = (35, 187, 680, 680)
CLOSE_BUTTON = (630, 177, 96, 96)
MESSAGE_BOX = (20, 957, 710, 200)
MESSAGE_TEXT = (56, 985, 638, 144)      # the label's box inside the message box

# Dialogs (centred on the screen).
DIALOG = (55, 287, 640, 760)
DIALOG_SMALL = (55, 447, 640, 440)
WIDE_BUTTON = (480, 104)
SHORT_BUTTON = (240, 104)
ROUND_BUTTON = (96, 96)                 # menu, hint, close, sound
CURTAIN_PANEL = (400, 1334)             # each of the two; they overlap 50 px when shut


def local(rect, origin):
    """A screen rectangle in the coordinates of a picture placed at `origin` (a rectangle)."""
    return (rect[0] - origin[0], rect[1] - origin[1], rect[2], rect[3])
