"""The fire door close up, shut and locked (it fades once its key has turned)."""
from kit.views.closeup_doors import SPARE036 as DOOR

AT = (120, 30)
SIZE = (440, 620)


def draw(pic):
    pic.add(DOOR.finish.object(pic, AT, DOOR.scene(pic, state="closed")))
