"""The inventory's right scroll hint: there is more to the right."""
from kit import chevron, layout

SIZE = layout.ARROW_RIGHT[2:]


def draw(pic):
    pic.add(chevron(pic, SIZE[0] / 2, SIZE[1] / 2, SIZE[1] - 8, "right"))
