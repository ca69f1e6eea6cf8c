"""The papers spilled over the floor, bills to the director."""
from kit.views.bg_game04_04 import FINISH, scene

AT = (40, 760)
SIZE = (300, 160)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
