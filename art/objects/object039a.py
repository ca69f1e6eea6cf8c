"""The landing's window close up, its glass whole, the key lying on the outer ledge beyond it
(hidden once the glass is broken)."""
from kit.views.spare018 import FINISH, scene

AT = (90, 100)
SIZE = (490, 480)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, glass="whole", key=True)))
