"""An inventory cell holding an item: the slot lit from inside, so the icon stands out."""
from kit import layout, slot

SIZE = (layout.CELL_SIZE, layout.CELL_SIZE)


def draw(pic):
    pic.add(slot(pic, 2, 2, SIZE[0] - 4, SIZE[1] - 4, lit=True))
