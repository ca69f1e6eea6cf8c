"""The tool chest, shut, its sixteen buttons in the lid (it fades away as the lid
opens)."""
from kit.views.bg_game04_04a import FINISH, scene

AT = (330, 560)
SIZE = (300, 300)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, chest_state="shut")))
