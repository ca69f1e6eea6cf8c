"""The dry rag crumpled in the open carton."""
from kit.views.bg_game04_04a import FINISH, scene

AT = (100, 650)
SIZE = (140, 80)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, rag_there=True)))
