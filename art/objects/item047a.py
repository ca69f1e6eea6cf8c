"""The ultraviolet penlight lying on the middle shelf inside the specimen cabinet."""
from kit.views.closeup_cabinets import SPECIMENS as CABINET

AT = CABINET.item_at[:2]
SIZE = CABINET.item_at[2:]


def draw(pic):
    pic.add(CABINET.finish.object(pic, AT, CABINET.scene(pic, item=True)))
