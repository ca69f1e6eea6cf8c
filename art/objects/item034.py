"""The fire door key with its red tag, lying on the shelf of the open safe."""
from kit.views.bg_game03_04a import FINISH, scene

AT = (140, 520)
SIZE = (140, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, key_in_safe=True)))
