"""Room 202's door close up, shut and locked (it fades once its key has turned)."""
from kit.views.closeup_doors import SPARE019 as DOOR

AT = (160, 30)
SIZE = (360, 620)


def draw(pic):
    pic.add(DOOR.finish.object(pic, AT, DOOR.scene(pic, state="closed")))
