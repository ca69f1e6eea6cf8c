"""The empty gap of one book on the shelf (hidden once the old book is put back)."""
from kit.views.spare064 import FINISH, scene

AT = (280, 140)
SIZE = (120, 400)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, book=False)))
