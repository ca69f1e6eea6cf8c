"""The close-up of the fire door, standing open (the shut door is a picture over it that fades
once its key has turned)."""
from kit import CLOSEUP
from kit.views.closeup_doors import SPARE036 as DOOR

SIZE = CLOSEUP


def draw(pic):
    pic.add(DOOR.scene(pic))
    DOOR.finish.background(pic)
    pic.add(DOOR.frame(pic))
