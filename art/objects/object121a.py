"""The small cover of the bookcase's side, shut flush (hidden once the book is back and it
springs aside)."""
from kit.views.spare065 import FINISH, scene

AT = (220, 170)
SIZE = (240, 340)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, cover_state="shut", lever_state="up")))
