"""The chain wound round the entrance's push bars and its big brass padlock (it fades once
the main entrance key has opened it)."""
from kit.views.spare067 import FINISH, scene

AT = (190, 150)
SIZE = (300, 400)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, chained=True)))
