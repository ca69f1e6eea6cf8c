"""The inventory's left scroll hint: there is more to the left."""
from kit import chevron, layout

SIZE = layout.ARROW_LEFT[2:]


def draw(pic):
    pic.add(chevron(pic, SIZE[0] / 2, SIZE[1] / 2, SIZE[1] - 8, "left"))
