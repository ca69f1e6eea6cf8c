"""One row of the hint list: a slim plate; its title label sits on the left, the hint and
answer buttons on the right."""
from kit import INK, STEEL, plate, rect

SIZE = (560, 112)


def draw(pic):
    pic.add(plate(pic, 4, 3, SIZE[0] - 8, SIZE[1] - 10, face=STEEL, radius=14, rim_width=3))
    pic.add(rect(312, 14, 2, SIZE[1] - 34, fill=INK, opacity=0.45))
