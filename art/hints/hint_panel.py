"""The hint dialog's panel, over the whole room band: a name plate at the top for its title
label, and the sunk field below where the list and the detail text scroll."""
from kit import name_plate, panel

SIZE = (700, 1010)
TITLE_PLATE = (150, 34, 400, 56)   # the title label's box, in the picture


def draw(pic):
    pic.add(panel(pic, 6, 4, SIZE[0] - 12, SIZE[1] - 14))
    pic.add(name_plate(pic, *TITLE_PLATE))
