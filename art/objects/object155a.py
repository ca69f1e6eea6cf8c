"""The back of the family photo, turned up: its yellowed paper, the studio's stamp (the
writing is the label Writing over it)."""
from kit.views.spare048 import FINISH, scene

AT = (130, 120)
SIZE = (420, 440)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, photo="back")))
