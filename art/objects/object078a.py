"""The coin slot's brass plate in the music box's side."""
from kit.views.spare023 import FINISH, scene

AT = (480, 300)
SIZE = (110, 110)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
