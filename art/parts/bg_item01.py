"""An empty inventory cell: a dark slot."""
from kit import layout, slot

SIZE = (layout.CELL_SIZE, layout.CELL_SIZE)


def draw(pic):
    pic.add(slot(pic, 2, 2, SIZE[0] - 4, SIZE[1] - 4, lit=False))
