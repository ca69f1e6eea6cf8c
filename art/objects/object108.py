"""A film viewer's glass: the faint sheen laid over each of the six viewers of the film wall
(the same picture on all six, so each keeps the film its background gives it)."""
from kit.views.bg_game03_05a import sheen

SIZE = (200, 220)


def draw(pic):
    pic.add(sheen(pic, 0, 0, *SIZE))
