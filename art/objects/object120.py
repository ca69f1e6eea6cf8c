"""The empty gap of one book on the bookcase's shelf at eye height (hidden once the old book is
put back)."""
from kit.views.bg_game03_04 import FINISH, scene

AT = (310, 322)
SIZE = (40, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, shelf="closed")))
