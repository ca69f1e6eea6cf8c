"""The blood from the bag poured over the panel and smeared (it goes once the rag wipes it,
leaving the blood only in the lines)."""
from kit.views.spare059 import FINISH, scene

AT = (60, 120)
SIZE = (560, 480)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, floor="smeared")))
