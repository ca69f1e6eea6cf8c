"""Inside the instrument cabinet, close up, the fuse taken (it lies there as a picture over this
one until then)."""
from kit import CLOSEUP
from kit.views.closeup_cabinets import INSTRUMENTS as CABINET

SIZE = CLOSEUP


def draw(pic):
    pic.add(CABINET.scene(pic))
    CABINET.finish.background(pic)
    pic.add(CABINET.frame(pic))
